/*
 * Plays a fight as two thumbs would: on each call `Act` ends a tap that has lasted long enough,
 * looks up the player and the nearest opponent, and picks a move by style. `mash` and `outwit`
 * both work through `steer` and `tap`, which turn the choice into queued touches. What lasts
 * between calls is whether the stick is held, whether the bot is resting, and where and when the
 * right thumb came down. Once the calls stop, `LiftThumbs` has to end the touches still held.
 */
#include "devtools/playing/FightBot.h"

#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/playtest/UiProbe.h"
#include "engine/render/Camera.h"
#include "fighters/combat/Combat.h"
#include "fighters/pilots/ShortcutPlayer.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/settings/GameConfig.h"
#include "match/CharacterManager.h"
#include "menus/hud/PlayButtons.h"

using namespace Ravix::Game;
using Characters::eStrikePhase;
using Characters::TCharacter;
using Managers::CharacterManager;

namespace
{
// Two different ids let the stick stay held while the other thumb taps.
constexpr int LeftThumb = 97;
constexpr int RightThumb = 98;
constexpr Vector2 StickPlace{0.25f, 0.3f}; ///< In fractions of the screen.

// Real seconds.
constexpr float TapLength = 0.05f;
// Counted from one press to the next, so it has to exceed `TapLength`: pressed at 0 s, lifted from
// 0.05 s, pressed again from 0.16 s.
constexpr float TapInterval = 0.16f;
constexpr float ReactionTime = 0.22f;

// Metres between two fighters.
constexpr float CloseEnough = 1.3f;
constexpr float StrikingRange = 2.2f;
constexpr float DangerRange = 3.2f;

// Shares of the full energy.
constexpr float Exhausted = 0.05f;
constexpr float Rested = 0.45f;

Vector3 Between(const TCharacter& i_From, const TCharacter& i_To)
{
    return Flattened(i_To.GetTransform()->Position() - i_From.GetTransform()->Position());
}

/// The first leg of the way round whatever stands between them.
Vector3 WayTo(const TCharacter& i_From, const TCharacter& i_To)
{
    const Vector3 start = i_From.GetTransform()->Position();
    NavMeshPath path;
    NavMeshSurface::FindPath(start, i_To.GetTransform()->Position(), path);
    // With three corners or more, corner 1 is the first bend. With fewer, or no path at all, the
    // straight line has to do.
    return path.Corners().size() > 2 ? Flattened(path.Corners()[1] - start) : Between(i_From, i_To);
}

/// The nearest opponent who lies stunned, waiting for its take-down, if any.
const TCharacter* StunnedNear(const TCharacter& i_Player)
{
    const TCharacter* nearest = nullptr;
    for (const TCharacter* other : CharacterManager::Instance()->AllCharacters())
        if (other && !other->IsPlayer() && other->State() == Characters::eCharacterState::Stunned &&
            (!nearest || Length(Between(i_Player, *other)) < Length(Between(i_Player, *nearest))))
            nearest = other;
    return nearest;
}

/// The opponent who has been winding up at the player for long enough to be noticed, if any.
const TCharacter* ThreatTo(const TCharacter& i_Player)
{
    // The first match in the list wins, which need not be the nearest. The delay runs on the
    // opponent's own clock, not on the unscaled time that paces the taps.
    for (const TCharacter* other : CharacterManager::Instance()->AllCharacters())
    {
        if (other && other->GetCombat()->GetTargets().Primary() == i_Player.GetSceneObject() &&
            other->StateMachine()->Phase() == eStrikePhase::Anticipation &&
            other->GetTime().GetTime() - other->StateMachine()->StartTime() >= ReactionTime &&
            Length(Between(i_Player, *other)) < DangerRange)
            return other;
    }
    return nullptr;
}
}

void FightBot::Act()
{
    // The lift comes before any new decision, so that after a frame longer than `TapInterval` the
    // old tap ends before the next one begins.
    if (m_Pressed && Time::UnscaledNow() - m_LastTapTime >= TapLength)
        Input::QueueTouch(RightThumb, eTouchPhase::Ended, *std::exchange(m_Pressed, {}));

    TCharacter* player = Entities::Characters::Players::ShortcutPlayer::GetPlayer();
    const TCharacter* opponent =
        player ? CharacterManager::Instance()->NearestOpponent(player->GetTransform()->Position()) : nullptr;
    // A missing player also leaves `opponent` null, so the branches below can dereference both.
    if (!opponent || m_Style == eFightStyle::idle)
        steer(Zero);
    else if (m_Style == eFightStyle::masher)
        mash(*player, *opponent);
    else
        outwit(*player, *opponent);
}

// Ends a tap whatever its age. A second call queues nothing, as the first has cleared both states.
void FightBot::LiftThumbs()
{
    steer(Zero);
    if (m_Pressed)
        Input::QueueTouch(RightThumb, eTouchPhase::Ended, *std::exchange(m_Pressed, {}));
}

void FightBot::mash(const TCharacter& i_Player, const TCharacter& i_Opponent)
{
    const Vector3 apart = Between(i_Player, i_Opponent);
    // 0.5 is the cosine of 60 degrees, the widest angle that counts as facing. Up close, the stick
    // is held only to turn round.
    const bool isFacing = Dot(Normalized(apart), i_Player.GetTransform()->Forward()) > 0.5f;
    steer(Length(apart) > CloseEnough || !isFacing ? WayTo(i_Player, i_Opponent) : Zero);
    if (Length(apart) < StrikingRange)
        tap<UIs::AttackButton>();
}

void FightBot::outwit(TCharacter& i_Player, const TCharacter& i_Opponent)
{
    Combats::Combat& combat = *i_Player.GetCombat();
    const float distance = Length(Between(i_Player, i_Opponent));
    const bool isOpen = i_Opponent.GetPosture().PostureType() == Characters::ePostureType::Standing;
    // Two thresholds keep the bot from flickering between rest and attack: it starts resting below
    // 0.05 and goes on until 0.45. At 0.30 it therefore rests if it was resting, and fights if it
    // was not.
    m_IsResting = combat.GetEnergy().Percent() < (m_IsResting ? Rested : Exhausted);

    // A blow at the one in reach interrupts it; anyone else has to be dodged.
    const TCharacter* threat = ThreatTo(i_Player);
    const bool isStriking = i_Player.StateMachine()->GetStrike();
    if (threat && !(threat == &i_Opponent && isStriking && distance < StrikingRange))
    {
        // The vector points from the threat to the player. Turned by 75 degrees it leads mostly
        // sideways (sine 0.97) and a little away (cosine 0.26).
        steer(AngleAxis(75.0f, Up) * Between(*threat, i_Player));
        tap<UIs::RollButton>();
    }
    else if (combat.GetSuper().CanUseSuper() && i_Player.StateMachine()->ValidateSuper() && distance < StrikingRange &&
             isOpen && i_Opponent.IsAlive())
    {
        steer(Between(i_Player, i_Opponent));
        tap<UIs::SpecialButton>();
    }
    else if (const TCharacter* stunned = StunnedNear(i_Player); m_IsResting && i_Opponent.IsAlive() && stunned)
    {
        // Nobody can touch it while it takes one down, so that is a better rest than backing away.
        mash(i_Player, *stunned);
    }
    else if (m_IsResting && i_Opponent.IsAlive())
    {
        // Backing away in an arc keeps it out of the corners.
        steer(distance < DangerRange ? AngleAxis(60.0f, Up) * Between(i_Opponent, i_Player) : Zero);
    }
    else if (isOpen)
    {
        mash(i_Player, i_Opponent);
    }
    else
    {
        // The opponent is not standing, so the bot comes within reach and waits without tapping.
        steer(distance > StrikingRange ? WayTo(i_Player, i_Opponent) : Zero);
    }
}

void FightBot::steer(const Vector3& i_Direction)
{
    const Vector2 centre = StickPlace * Screen::Size();
    // Without a main camera a direction can't be turned into a tilt, so the stick counts as let
    // go.
    const bool wasSteering = std::exchange(m_IsSteering, !IsNearZero(i_Direction) && Camera::Main());
    if (m_IsSteering != wasSteering)
    {
        // The touch begins at the centre without a tilt, which follows on the next call if the
        // direction still holds.
        Input::QueueTouch(LeftThumb, m_IsSteering ? eTouchPhase::Began : eTouchPhase::Ended, centre);
    }
    else if (m_IsSteering)
    {
        // Short of the rim, past which the joystick would be dragged along.
        const float reach = 0.9f * RavixSDK::GameConfig::Instance()->Input.Joystick.Radius * Screen::Dpi();
        const Vector3 right = Camera::Main()->GetTransform()->Right();
        const Vector2 tilt(Dot(i_Direction, right), Dot(i_Direction, Cross(right, Up)));
        Input::QueueTouch(LeftThumb, eTouchPhase::Moved, centre + Normalized(tilt) * reach);
    }
}

template <class Button>
void FightBot::tap()
{
    if (m_Pressed || Time::UnscaledNow() - m_LastTapTime < TapInterval)
        return;
    const Button* button = Scene::Find<Button>();
    // A button that is missing or can't be touched leaves `m_LastTapTime` alone, so the next call
    // may try again at once.
    m_Pressed = button ? UiProbe::TapPoint(*button->GetSceneObject()) : std::nullopt;
    if (!m_Pressed)
        return;
    m_LastTapTime = Time::UnscaledNow();
    Input::QueueTouch(RightThumb, eTouchPhase::Began, *m_Pressed);
}

/*
 * Runs a match's fighters from spawning to the deciding death. When the gameplay transition
 * reports that its hiding is complete, the old list is dropped, new fighters are spawned on the
 * current stage, and a routine starts to build them over several frames. The start of the level
 * finishes whatever the routine has left, and only then loads them all. After that, death events
 * are weighed until one decides the match and schedules its end. The fighter list and the count of
 * built entries are shared by the routine and the level start, so the routine must be stopped
 * before anything else touches them.
 */
#include "match/CharacterManager.h"

#include "audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "fighters/character/BuildData.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "fighters/pilots/ShortcutPlayer.h"
#include "framework/loop/GameManager.h"
#include "match/stages/Stage.h"
#include "match/stages/StageManager.h"

namespace Ravix::Game::Managers
{
using namespace RavixSDK;
using Characters::TCharacter;
using Entities::Characters::Players::ShortcutPlayer;

REGISTER_TYPE(CharacterManager);

namespace
{
// Null when no stage is selected, which each caller here tests for.
Levels::Stage* CurrentStage()
{
    return Levels::Stages::StageManager::Instance()->CurrentStage;
}

// Accepts null because a handle in the list may be empty.
bool IsLivingOpponent(const TCharacter* i_Character)
{
    return i_Character && !i_Character->IsPlayer() && !i_Character->IsDead();
}
}

void CharacterManager::Describe(Fields<CharacterManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("m_PlayerTemplate", &CharacterManager::m_PlayerTemplate)
        .Add("m_UsePracticeDummy", &CharacterManager::m_UsePracticeDummy)
        .Add("m_AITemplate", &CharacterManager::m_AITemplate)
        .Add("m_PracticeDummyTemplate", &CharacterManager::m_PracticeDummyTemplate);
}

// Each subscription needs its counterpart in OnDisabled, with the same method.
void CharacterManager::OnEnabled()
{
    GameManagerBase::OnLevelStarted.Subscribe(this, &CharacterManager::onLevelStared);
    EventManager::CharacterDeathEvent::Register(this, &CharacterManager::onDeathEvent);
    EventManager::OnTransitionHideComplete::Register(this, &CharacterManager::onTransitionHideComplete);
    GameManagerBase::OnGameReset.Subscribe(this, &CharacterManager::stopBuilding);
}

void CharacterManager::OnDisabled()
{
    GameManagerBase::OnLevelStarted.Unsubscribe(this, &CharacterManager::onLevelStared);
    EventManager::CharacterDeathEvent::UnRegister(this, &CharacterManager::onDeathEvent);
    EventManager::OnTransitionHideComplete::UnRegister(this, &CharacterManager::onTransitionHideComplete);
    GameManagerBase::OnGameReset.Unsubscribe(this, &CharacterManager::stopBuilding);
}

// Squared distances order the fighters just as real ones do: 3 and 4 metres compare as 9 and 16.
// On a tie the one earlier in the list stays.
TCharacter* CharacterManager::NearestOpponent(const Vector3& i_Point) const
{
    TCharacter* nearest = nullptr;
    const auto distanceOf = [&](const TCharacter* i_Each) {
        return SqrDistance(i_Each->GetTransform()->Position(), i_Point);
    };
    for (TCharacter* character : m_AllCharacters)
        if (IsLivingOpponent(character) && (!nearest || distanceOf(character) < distanceOf(nearest)))
            nearest = character;
    return nearest;
}

void CharacterManager::SpawnPlayer(const TCharacter* i_Player, Transform* i_Parent)
{
    if (const Levels::Stage* stage = CurrentStage())
        spawn(i_Player, stage->GetPlayerSpawn(), i_Parent);
}

// One copy goes to each spawn point, so the stage sets the number of opponents.
void CharacterManager::SpawnAI(const TCharacter* i_AI, Transform* i_Parent)
{
    if (const Levels::Stage* stage = CurrentStage())
        for (const Levels::SpawnPoint* point : stage->GetAISpawns())
            spawn(i_AI, point, i_Parent);
}

void CharacterManager::resetPositions()
{
    const Levels::Stage* stage = CurrentStage();
    if (!stage)
        return;

    // Takes the first entry of the asked kind, dead or alive, and moves it through its driver.
    // Nothing moves when there is no such fighter, no point or no driver.
    const auto placeFirst = [this](bool i_IsPlayer, const Levels::SpawnPoint* i_Point) {
        const auto first = std::ranges::find_if(m_AllCharacters, [i_IsPlayer](const TCharacter* i_Character) {
            return i_Character && i_Character->IsPlayer() == i_IsPlayer;
        });
        if (auto* driver = first != m_AllCharacters.end() && i_Point ? Characters::DriverOf(*first) : nullptr)
        {
            driver->SetPosition(i_Point->MyTransform()->Position());
            driver->SetRotation(i_Point->MyTransform()->Rotation());
        }
    };
    placeFirst(true, stage->GetPlayerSpawn());
    if (const std::vector<Levels::SpawnPoint*> points = stage->GetAISpawns(); !points.empty())
        placeFirst(false, points.front());
}

// Only places the copy and appends it; building comes later, in list order. A null template or
// point adds no entry.
void CharacterManager::spawn(const TCharacter* i_Template, const Levels::SpawnPoint* i_Point, Transform* i_Parent)
{
    if (!i_Template || !i_Point)
        return;
    const Transform* place = i_Point->MyTransform();
    m_AllCharacters.emplace_back(Instantiate(i_Template, place->Position(), place->Rotation(), i_Parent));
}

Routine CharacterManager::buildCharacters()
{
    // One to a frame, so that the transition keeps moving.
    while (buildNext())
        co_await NextFrame();
    // With two fighters, the first two steps build, the third finds nothing left, and the event
    // goes out one frame after that. If the routine is stopped before then, it raises nothing.
    co_await NextFrame();
    OnCharactersSpawned.Raise(m_AllCharacters);
}

// Handles one entry per call, and gathers the skins afresh from the entries before it. For the
// third fighter, the player at 0 gives playersSkin and the opponent at 1 gives the single entry of
// othersSkins.
bool CharacterManager::buildNext()
{
    if (m_BuiltCount >= m_AllCharacters.size())
        return false;

    // The ones before it are built already, so that an opponent can be dressed apart from them.
    const Skins::SkinConfig* playersSkin = nullptr;
    std::vector<const Skins::SkinConfig*> othersSkins;
    for (size_t i = 0; i < m_BuiltCount; ++i)
    {
        const TCharacter* built = m_AllCharacters[i];
        const Characters::TBuildData* build = built ? built->BuildData() : nullptr;
        if (build && built->IsPlayer())
            playersSkin = build->GetSkinConfig();
        else if (build)
            othersSkins.push_back(build->GetSkinConfig());
    }

    // The count moves on before the build, so an empty handle uses up its turn and can't hold the
    // loop in place.
    TCharacter* character = m_AllCharacters[m_BuiltCount++];
    if (character && character->IsPlayer())
        character->Build(std::make_shared<Characters::PlayerBuildData>());
    else if (character)
        character->Build(Characters::AIBuildData::Create(playersSkin, othersSkins));
    // True means that an entry was dealt with, not that more remain; it takes one further call to
    // learn that the list is done.
    return true;
}

// Leaves the list and the count alone, so buildNext can carry on from where the routine stopped.
// m_Building is already replaced by an empty routine when Stop runs.
void CharacterManager::stopBuilding()
{
    std::exchange(m_Building, {}).Stop();
}

void CharacterManager::onTransitionHideComplete(eTransitionType i_Type)
{
    if (i_Type != eTransitionType::Gameplay)
        return;

    // Stopping comes first: an old routine left running would build from the new list alongside
    // the new one, and raise the event a second time.
    stopBuilding();
    m_AllCharacters.clear();
    m_BuiltCount = 0;
    const Levels::Stage* stage = CurrentStage();
    if (!stage)
        return Log::Warning("A match needs a stage, and none is selected");

    // The player must be spawned before the opponents, because buildNext can pass on the player's
    // skin only once the player is built.
    SpawnPlayer(m_PlayerTemplate, stage->GetTransform());
    SpawnAI(m_AITemplate, stage->GetTransform());
    // While the screen is covered: room for the blows and steps of everyone at once, so that a crowded fight never
    // stops to make more.
    constexpr size_t EmittersPerFighter = 3;
    // Comes after the spawning, since it needs the final number: a player and four opponents
    // reserve 3 * 5 = 15.
    if (SoundManager* sound = SoundManager::Instance())
        sound->SoundEffect.Reserve(EmittersPerFighter * m_AllCharacters.size());
    m_Building = StartRoutine(buildCharacters());
}

void CharacterManager::onLevelStared()
{
    // On a very slow device the transition may have taken fewer frames than there are fighters.
    if (!m_Building.IsDone())
    {
        // The routine is stopped before its work is taken over, so that OnCharactersSpawned isn't
        // raised twice. All remaining builds then happen within this one call.
        stopBuilding();
        while (buildNext())
            continue;
        OnCharactersSpawned.Raise(m_AllCharacters);
    }

    // Cleared here and not at the transition, so IsDecided still answers for the last match until
    // the next level starts, and deaths in between are ignored.
    m_IsCompleted = false;
    for (TCharacter* character : m_AllCharacters)
        if (character)
            character->Load();
}

void CharacterManager::onDeathEvent(TCharacter* i_Character)
{
    // The first deciding death settles the result. If the player and the last opponent fall
    // together, the event that arrives first counts, and no second ending is scheduled.
    if (m_IsCompleted || !i_Character)
        return;
    const bool isDefeat = i_Character->IsPlayer();
    // The fighter who has just died must already report IsDead here, or the last opponent would
    // still count as living. With three opponents, the first two deaths return and the third goes
    // on.
    if (!isDefeat && std::ranges::any_of(m_AllCharacters, IsLivingOpponent))
        return;

    // Set before the trigger, so that a listener which reads IsDecided, or causes another death,
    // finds the match already decided.
    m_IsCompleted = true;
    EventManager::OnPreGameEnd::Trigger();
    if (isDefeat)
    {
        Tweens::DelayedCall(DefeatDelay, {this, [] { GameManager::Instance()->GameOver(true); }});
        return;
    }
    // Without a player there is no celebration, but the level is still completed.
    if (auto* player = ShortcutPlayer::GetPlayer())
        player->Celebrate();
    Tweens::DelayedCall(VictoryDelay, {this, [] { GameManager::Instance()->LevelCompleted(); }});
}
}

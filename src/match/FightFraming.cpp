#include "match/FightFraming.h"

#include "engine/core/data/Fields.h"
#include "engine/render/Camera.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "match/CharacterManager.h"

namespace Ravix::Game::Helpers
{
using Characters::TCharacter;

REGISTER_TYPE(FightFraming);

void FightFraming::Describe(Fields<FightFraming>& i_Fields)
{
    i_Fields.Add("m_ViewDistance", &FightFraming::m_ViewDistance)
        .Add("m_FieldOfView", &FightFraming::m_FieldOfView)
        .Add("m_RoomAbove", &FightFraming::m_RoomAbove)
        .Add("m_RoomBelow", &FightFraming::m_RoomBelow)
        .Add("m_FighterSize", &FightFraming::m_FighterSize)
        .Add("m_LongestSpan", &FightFraming::m_LongestSpan)
        .Add("m_CrowdRange", &FightFraming::m_CrowdRange)
        .Add("m_LongestLead", &FightFraming::m_LongestLead)
        .Add("m_WinnerBand", &FightFraming::m_WinnerBand)
        .Add("m_WinnerReach", &FightFraming::m_WinnerReach)
        .Add("m_SmoothTime", &FightFraming::m_SmoothTime)
        .Add("m_MostTurn", &FightFraming::m_MostTurn)
        .Add("m_LeastCrossing", &FightFraming::m_LeastCrossing)
        .Add("m_TurnMargin", &FightFraming::m_TurnMargin)
        .Add("m_TurnRange", &FightFraming::m_TurnRange)
        .Add("m_TurnSmoothTime", &FightFraming::m_TurnSmoothTime);
}

void FightFraming::OnLateFrame()
{
    const auto* player = GetComponentInParent<TCharacter>();
    if (!player)
        return;

    const Vector3 wanted = wantedOffset(*player);
    m_Offset = SmoothDamp(m_Offset.value_or(wanted), wanted, m_Velocity, m_SmoothTime, Time::Delta());
    GetTransform()->SetPosition(player->GetTransform()->Position() + *m_Offset);

    turn(*player);
}

void FightFraming::turn(const TCharacter& i_Player)
{
    // Once the fight is decided the view holds still, as the winner turns to face it.
    if (m_Turn && Managers::CharacterManager::Instance()->IsDecided())
    {
        m_TurnGoal = *m_Turn;
        m_TurnVelocity = 0.0f;
    }
    else
    {
        // On real time, so that the view comes round through a hit pause, while the fighters hold still.
        m_TurnGoal = wantedTurn(i_Player);
        m_Turn = Math::SmoothDampAngle(m_Turn.value_or(m_TurnGoal), m_TurnGoal, m_TurnVelocity, m_TurnSmoothTime,
                                       std::min(Time::UnscaledDelta(), Time::LongestFrame));
    }
    GetTransform()->SetRotation(AngleAxis(*m_Turn, Up));
}

const TCharacter* FightFraming::subjectOf(const TCharacter& i_Player)
{
    const SceneObject* target = i_Player.GetCombat() ? i_Player.GetCombat()->GetTargets().Primary() : nullptr;
    if (const auto* fighter = target ? target->GetComponent<TCharacter>() : nullptr)
        return fighter;
    return Managers::CharacterManager::Instance()->NearestOpponent(i_Player.GetTransform()->Position());
}

Vector3 FightFraming::wantedOffset(const TCharacter& i_Player) const
{
    const Camera* camera = Camera::Main();
    const TCharacter* subject = subjectOf(i_Player);
    if (!camera)
        return Zero;
    if (!subject)
        return winnerOffset(*camera);

    const auto offsetOf = [&](const TCharacter& i_Other) {
        const Vector3 apart = Flattened(i_Other.GetTransform()->Position() - i_Player.GetTransform()->Position());
        return &i_Other == subject ? ClampMagnitude(apart, m_LongestSpan)
                                   : apart * Math::InverseLerp(m_CrowdRange.y, m_CrowdRange.x, Length(apart));
    };
    const Characters::IUnitDriver* driver = Characters::DriverOf(&i_Player);
    const Vector3 run =
        driver ? ClampMagnitude(Flattened(driver->WorldMoveDirection()) * m_SmoothTime, m_LongestLead) : Zero;
    const auto forEachPlace = [&](FunctionRef<void(const Vector3&)> i_Use) {
        i_Use(run);
        for (const TCharacter* other : Managers::CharacterManager::Instance()->AllCharacters())
            if (other && (!other->IsDead() || other == subject || other == &i_Player))
                i_Use(offsetOf(*other));
    };

    Vector3 low = Zero;
    Vector3 high = Zero;
    forEachPlace([&](const Vector3& i_Place) {
        low = glm::min(low, i_Place);
        high = glm::max(high, i_Place);
    });
    // Half way between the crowd's middle and the duel's, so that bystanders never push the player to the edge.
    const Vector3 middle = (low + high + offsetOf(*subject)) / 4.0f;

    float distance = m_ViewDistance;
    forEachPlace(
        [&](const Vector3& i_Place) { distance = std::max(distance, distanceToSee(i_Place - middle, *camera)); });
    return middle - camera->GetTransform()->Forward() * (distance - m_ViewDistance);
}

float FightFraming::wantedTurn(const TCharacter& i_Player) const
{
    const TCharacter* subject = subjectOf(i_Player);
    if (!subject || subject->IsDead())
        return m_TurnGoal;
    const Vector3 apart = Flattened(subject->GetTransform()->Position() - i_Player.GetTransform()->Position());
    if (Length(apart) > m_TurnRange || IsNearZero(apart) || crossing(m_TurnGoal, apart) >= m_LeastCrossing)
        return m_TurnGoal;

    // The nearest turn that puts the line of the duel clear of the line of sight, on either side of either end, or
    // else as far clear as the turn may go.
    const float along = std::atan2(apart.x, apart.z) * Math::RadToDeg;
    const float clear = std::min(m_LeastCrossing + m_TurnMargin, 90.0f);
    float best = m_TurnGoal;
    std::tuple bestCost(Math::Infinity, Math::Infinity);
    for (const float end : {along, along + 180.0f})
        for (const float side : {-clear, clear})
        {
            const float turn = Math::Clamp(Math::DeltaAngle(0.0f, end + side), -m_MostTurn, m_MostTurn);
            const std::tuple cost(std::max(m_LeastCrossing - crossing(turn, apart), 0.0f),
                                  std::abs(Math::DeltaAngle(m_TurnGoal, turn)));
            if (cost < bestCost)
                std::tie(best, bestCost) = std::tuple(turn, cost);
        }
    return best;
}

float FightFraming::crossing(float i_Turn, const Vector3& i_Apart)
{
    const float off = std::abs(Math::DeltaAngle(i_Turn, std::atan2(i_Apart.x, i_Apart.z) * Math::RadToDeg));
    return std::min(off, 180.0f - off);
}

float FightFraming::distanceToSee(const Vector3& i_Feet, const Camera& i_Camera) const
{
    const Vector3 feet = i_Camera.GetTransform()->InverseTransformDirection(i_Feet);
    const Vector3 head = i_Camera.GetTransform()->InverseTransformDirection(i_Feet + Up * m_FighterSize.y);
    const float height = 2.0f * std::tan(m_FieldOfView / 2.0f * Math::DegToRad);
    const float side = std::abs(head.x) + m_FighterSize.x / 2.0f;
    return std::max({Math::SafeDivide(side, height * i_Camera.Aspect() / 2.0f) - head.z,
                     Math::SafeDivide(head.y, height * m_RoomAbove) - head.z,
                     Math::SafeDivide(-feet.y, height * m_RoomBelow) - feet.z});
}

Vector3 FightFraming::winnerOffset(const Camera& i_Camera) const
{
    // The camera keeps its angle and moves up and back along its own axes, the followed point a view distance ahead.
    // A point of the reach at camera height U and depth F shows at U / (F t) of the half height, so the band
    // [low, high] asks of the camera's rise a and its step back b, for every point, that
    // U - a <= high t (F + b) and U - a >= low t (F + b): the nearest b that leaves room for an a.
    const Transform& view = *i_Camera.GetTransform();
    const float t = std::tan(i_Camera.FieldOfView() / 2.0f * Math::DegToRad);
    const float low = 2.0f * m_WinnerBand.x - 1.0f;
    const float high = 2.0f * m_WinnerBand.y - 1.0f;
    const Vector3 right = Normalized(Flattened(view.Right()));
    const Vector3 ahead = Normalized(Flattened(view.Forward()));
    float lowest = -Math::Infinity; ///< Of a for b = 0, from the band's top.
    float highest = Math::Infinity; ///< And from its bottom.
    float back = -Math::Infinity;
    for (const float across : {-1.0f, 1.0f})
        for (const float along : {-1.0f, 1.0f})
            for (const float up : {0.0f, 1.0f})
            {
                const Vector3 point = right * (across * m_WinnerReach.x) + Up * (up * m_WinnerReach.y) +
                                      ahead * (along * m_WinnerReach.z);
                const Vector3 seen = view.InverseTransformDirection(point);
                lowest = std::max(lowest, seen.y - high * t * seen.z);
                highest = std::min(highest, seen.y - low * t * seen.z);
                back = std::max(back, Math::SafeDivide(std::abs(seen.x), t * i_Camera.Aspect()) - seen.z);
            }
    back = std::max(back, Math::SafeDivide(lowest - highest, (high - low) * t));
    const float rise = (lowest - high * t * back + highest - low * t * back) / 2.0f;
    return view.Up() * rise + view.Forward() * (m_ViewDistance - back);
}
}

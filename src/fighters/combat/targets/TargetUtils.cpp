/*
 * Picks opponents for a fighter by giving each candidate a score, either a distance or an angle,
 * and keeping the lowest. The functions that return one target share a single search and differ in
 * the score they hand to it. They read the fighter's own list, which drops its destroyed entries
 * on each read, except where the caller passes a list. The primary target is not changed here; the
 * caller decides what to do with the answer.
 */
#include "fighters/combat/targets/TargetUtils.h"

#include "engine/render/Camera.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "framework/utils/CacheUtils.h"

namespace Ravix::Game::Combats::Targets::TargetUtils
{
using Characters::TCharacter;

namespace
{
/// Seconds for which the scan leaves a fighter alone after it has fallen or risen.
constexpr float PostureGrace = 1.0f;

/// The entry with the lowest score below the limit. A score of `Infinity` passes an entry over.
SceneObject* Lowest(const Targets::Candidates& i_List, float i_Limit, FunctionRef<float(SceneObject&)> i_Score)
{
    SceneObject* chosen = nullptr;
    // The cap keeps a score of `Infinity` from winning whatever limit is given, because the
    // comparison below is strict. With a limit of 30, scores of 40, 25 and 25 choose the second
    // entry.
    float best = std::min(i_Limit, Infinity);
    for (SceneObject* candidate : i_List)
    {
        if (const float score = candidate ? i_Score(*candidate) : Infinity; score < best)
        {
            best = score;
            chosen = candidate;
        }
    }
    return chosen;
}

// A null character ends here before anything is scored, so the scoring lambdas can dereference it
// unchecked.
SceneObject* LowestCandidate(TCharacter* i_Character, float i_Limit, FunctionRef<float(SceneObject&)> i_Score)
{
    return i_Character ? Lowest(i_Character->GetCombat()->GetTargets().List(), i_Limit, i_Score) : nullptr;
}

float DistanceTo(const TCharacter& i_Character, const SceneObject& i_Target)
{
    return Distance(i_Character.GetTransform()->Position(), i_Target.GetTransform()->Position());
}

float AngleTo(const TCharacter& i_Character, const Vector3& i_Direction, const SceneObject& i_Target)
{
    const Vector3 toTarget = DirFromCharacter(*i_Character.GetTransform(), *i_Target.GetTransform());
    return Angle(Normalized(i_Direction), Normalized(toTarget));
}
}

Vector3 DirFromCharacter(const Transform& i_Self, const Transform& i_Target)
{
    return Flattened(i_Target.Position() - i_Self.Position());
}

SceneObject* EvaluateTarget(TCharacter* i_Character, const Vector3& i_Direction, float i_Angle)
{
    // The angle only admits; the distance decides. With a limit of 45, a candidate at 40 degrees
    // and 2 away beats one at 10 degrees and 6 away, while the Direction overload that takes a
    // vector would choose the latter.
    return LowestCandidate(i_Character, Infinity, [&](SceneObject& i_Each) {
        return AngleTo(*i_Character, i_Direction, i_Each) < i_Angle ? DistanceTo(*i_Character, i_Each) : Infinity;
    });
}

Targets::Candidates GetTargetsInDirectionAngle(TCharacter* i_Character, const Vector3& i_Direction, float i_Angle)
{
    Targets::Candidates within;
    if (i_Character)
        for (SceneObject* candidate : i_Character->GetCombat()->GetTargets().List())
            if (AngleTo(*i_Character, i_Direction, *candidate) < i_Angle)
                within.emplace_back(candidate);
    return within;
}

SceneObject* GetClosestTarget(const TCharacter* i_Character, const Targets::Candidates& i_List)
{
    if (!i_Character)
        return nullptr;
    return Lowest(i_List, Infinity, [&](SceneObject& i_Each) { return DistanceTo(*i_Character, i_Each); });
}

SceneObject* Closest(TCharacter* i_Character, bool i_IsInitial)
{
    return LowestCandidate(i_Character, Infinity, [&](SceneObject& i_Each) {
        // A dead fighter still in the standing posture stays eligible. Objects that are not
        // fighters skip this block and compete on distance alone.
        if (const auto* fighter = Commands::CacheUtils::Get<TCharacter>(&i_Each))
        {
            const Characters::Posture& posture = fighter->GetPosture();
            const bool isCorpse = fighter->IsDead() && posture.PostureType() != Characters::ePostureType::Standing;
            if (isCorpse || (!i_IsInitial && Time::Now() - posture.TimeSincePostureChange() < PostureGrace))
                return Infinity;
        }
        return DistanceTo(*i_Character, i_Each);
    });
}

SceneObject* Direction(TCharacter* i_Character, const Camera* i_Camera, const Vector2& i_Direction, float i_MinAngle)
{
    if (!i_Camera || IsNearZero(i_Direction))
        return nullptr;

    const Transform& eye = *i_Camera->GetTransform();
    // A point straight ahead of the eye projects to the middle of the view, and angles are
    // measured from there. For a direction of (1, 0), a candidate offset by (200, 0) scores 0 and
    // one offset by (0, 200) scores 90.
    const Vector2 centre = i_Camera->WorldToScreenPoint(eye.Position() + eye.Forward());
    return LowestCandidate(i_Character, i_MinAngle, [&](SceneObject& i_Each) {
        if (&i_Each == i_Character->GetCombat()->GetTargets().Primary())
            return Infinity;
        return Angle(i_Direction, Vector2(i_Camera->WorldToScreenPoint(i_Each.GetTransform()->Position())) - centre);
    });
}

SceneObject* Direction(TCharacter* i_Character, float i_Angle)
{
    // The facing is read before the shared null check is reached, so the character is tested here.
    return i_Character ? Direction(i_Character, i_Character->GetTransform()->Forward(), i_Angle) : nullptr;
}

SceneObject* Direction(TCharacter* i_Character, const Vector3& i_Direction, float i_Angle)
{
    return LowestCandidate(i_Character, i_Angle,
                           [&](SceneObject& i_Each) { return AngleTo(*i_Character, i_Direction, i_Each); });
}
}

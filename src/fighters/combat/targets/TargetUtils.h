#pragma once

#include "engine/core/math/Vector.h"
#include "fighters/combat/CombatTypes.h"
#include "fighters/combat/targets/Targets.h"

class Camera;

/// Rules that choose among a fighter's candidates. Angles are degrees and exclusive, ties go to the earlier candidate,
/// and the answer is null when none qualifies.
namespace Ravix::Game::Combats::Targets::TargetUtils
{
/// No candidate at this distance or angle is chosen.
inline constexpr float Infinity = 9999.0f;

/// Along the ground.
Vector3 DirFromCharacter(const Transform& i_Self, const Transform& i_Target);

/// The nearest candidate within the angle of a direction. Allocates nothing.
SceneObject* EvaluateTarget(Characters::TCharacter* i_Character, const Vector3& i_Direction, float i_Angle);
Targets::Candidates GetTargetsInDirectionAngle(Characters::TCharacter* i_Character, const Vector3& i_Direction,
                                               float i_Angle);
SceneObject* GetClosestTarget(const Characters::TCharacter* i_Character, const Targets::Candidates& i_List);

/// The nearest candidate that is no corpse. After the first scan, one that has just fallen or risen is left in peace.
SceneObject* Closest(Characters::TCharacter* i_Character, bool i_IsInitial);

/// By angle alone: on the screen, leaving out the primary target; from the fighter's facing; from any direction.
SceneObject* Direction(Characters::TCharacter* i_Character, const Camera* i_Camera, const Vector2& i_Direction,
                       float i_MinAngle);
SceneObject* Direction(Characters::TCharacter* i_Character, float i_Angle);
SceneObject* Direction(Characters::TCharacter* i_Character, const Vector3& i_Direction, float i_Angle);
}

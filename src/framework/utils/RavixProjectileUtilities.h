#pragma once

#include "engine/core/math/Vector.h"

#include <array>
#include <vector>

/// Aiming and ballistics. Angles are radians unless named otherwise. What has no solution gives zero.
namespace RavixSDK::RavixProjectileUtilities
{
/// Where to aim, on the ground plane, at a moving target; the target itself when it can't be intercepted.
Vector3 GetPredictedProjectileHitPoint(const Vector3& i_TargetPosition, const Vector3& i_TargetSpeed,
                                       const Vector3& i_AttackerPosition, float i_BulletSpeed, float& o_Time);
/// Whether there is a time of interception. That time may lie in the past.
bool GetPredictiveProjectile(const Vector3& i_PlayerPosition, const Vector3& i_PlayerVelocity,
                             const Vector3& i_ProjectileLaunchPos, float i_ProjectileSpeed, float& o_Time);

/// The positions after each of the next fixed steps.
std::vector<Vector3> GetTrajectoryPointsAffectedByDrag(const Vector3& i_StartPos, const Vector3& i_ForceVector,
                                                       float i_Drag, int i_IterationCount);
/// The dots of an aiming line, which drops twice as fast as a real flight.
std::vector<Vector3> GetTrajectoryPoints(const Vector3& i_StartPos, const Vector3& i_ForceDirection, float i_Spacing,
                                         int i_DotCount);

/// Launch velocities.
Vector3 HitTargetAtTime(const Vector3& i_Start, const Vector3& i_Target, const Vector3& i_Gravity, float i_Time);
Vector3 HitTargetByAngle(const Vector3& i_Start, const Vector3& i_Target, const Vector3& i_Gravity, float i_Degrees);
/// The flat arc, then the high one; both are the longest throw when the target is out of reach.
std::array<Vector3, 2> HitTargetBySpeed(const Vector3& i_Start, const Vector3& i_Target, const Vector3& i_Gravity,
                                        float i_LaunchSpeed);

/// In these two the offset is the height of the launch above the target.
float LaunchSpeed(float i_Distance, float i_YOffset, float i_Gravity, float i_Angle);
float TimeOfFlight(float i_Speed, float i_Angle, float i_YOffset, float i_Gravity);
/// Here the offset is the height of the target above the launch.
bool LaunchAngle(float i_Speed, float i_Distance, float i_YOffset, float i_Gravity, float& o_HighAngle,
                 float& o_LowAngle);

/// The normal must be of unit length.
Vector3 ProjectVectorOnPlane(const Vector3& i_PlaneNormal, const Vector3& i_Vector);

/// The velocity since the previous position, which then becomes the current one.
Vector3 GetVelocityOfSceneObject(const Vector3& i_CurrentPosition, Vector3& o_PreviousPosition, float i_Time);
}

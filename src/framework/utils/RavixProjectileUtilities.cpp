/*
 * Solves aiming and ballistics in closed form, apart from two functions that sample points along a
 * path. The two prediction functions share one quadratic, solved on the ground plane. The three
 * HitTarget functions first reduce the problem to two dimensions through Shot, work with range,
 * rise and gravity strength, and turn the answer back into a world-space velocity. Nothing is kept
 * between calls; what must persist, such as a previous position, lives with the caller.
 */
#include "framework/utils/RavixProjectileUtilities.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

#include <optional>
#include <utility>

namespace RavixSDK::RavixProjectileUtilities
{
namespace
{
// A negative input counts as 0, so an equation without a real solution gives 0 instead of NaN.
// InterceptionTime and LaunchSpeed rely on that.
float SafeRoot(float i_Value)
{
    return std::sqrt(std::max(i_Value, 0.0f));
}

// The nested cross products give the part of the offset at right angles to gravity, scaled by
// gravity squared. Projecting onto that axis cancels the scale, so any gravity direction works.
Vector3 GetHorizontalVector(const Vector3& i_AtoB, const Vector3& i_GravityBase)
{
    return Project(i_AtoB, Cross(i_GravityBase, Cross(i_AtoB, i_GravityBase)));
}

Vector3 GetVerticalVector(const Vector3& i_AtoB, const Vector3& i_GravityBase)
{
    return Project(i_AtoB, i_GravityBase);
}

/// A shot seen in the upright plane through its start and target.
struct Shot
{
    // With gravity (0, -10, 0), an offset of (3, 2, 4) gives Ahead (0.6, 0, 0.8), Range 5, Rise 2
    // and Gravity 10.
    Shot(const Vector3& i_AtoB, const Vector3& i_Gravity)
        : Ahead(Normalized(GetHorizontalVector(i_AtoB, i_Gravity))), Upwards(-Normalized(i_Gravity)),
          Range(Dot(i_AtoB, Ahead)), Rise(Dot(GetVerticalVector(i_AtoB, i_Gravity), Upwards)),
          Gravity(Length(i_Gravity))
    {
    }

    Vector3 Launch(float i_Speed, float i_Angle) const
    {
        return i_Speed * (std::cos(i_Angle) * Ahead + std::sin(i_Angle) * Upwards);
    }

    // Members are initialised in the order declared here, and Range and Rise are computed from
    // these two vectors, so they must stay first.
    Vector3 Ahead, Upwards;
    float Range, Rise, Gravity;
};

// Solves |offset + velocity * t| = speed * t as a*t² + b*t + c = 0. A target 10 away, fleeing at 3
// from a shot of speed 5, gives a = -16, b = 60, c = 100, root 100 and times -1.25 and 5; the
// larger, 5, is returned.
std::optional<float> InterceptionTime(const Vector3& i_ToTarget, const Vector3& i_TargetVelocity, float i_Speed)
{
    const Vector3 offset = Flattened(i_ToTarget);
    const Vector3 velocity = Flattened(i_TargetVelocity);
    const float a = SqrLength(velocity) - i_Speed * i_Speed;
    const float b = 2.0f * Dot(offset, velocity);
    const float c = SqrLength(offset);
    const float root = SafeRoot(b * b - 4.0f * a * c);
    // A negative discriminant arrives here as 0, and so does a target standing on the launch
    // point.
    if (root == 0.0f)
        return std::nullopt;

    // At equal speeds the squared term vanishes and the quadratic formula would divide by almost
    // 0, so the linear b*t + c = 0 is solved instead. The result is negative when the target is
    // moving away.
    const bool isEquallyFast = std::abs(a) < Math::Epsilon;
    return isEquallyFast ? Math::SafeDivide(-c, b) : std::max((root - b) / (2.0f * a), (-b - root) / (2.0f * a));
}
}

Vector3 GetPredictedProjectileHitPoint(const Vector3& i_TargetPosition, const Vector3& i_TargetSpeed,
                                       const Vector3& i_AttackerPosition, float i_BulletSpeed, float& o_Time)
{
    o_Time = InterceptionTime(i_TargetPosition - i_AttackerPosition, i_TargetSpeed, i_BulletSpeed).value_or(0.0f);
    // Only the ground part of the target's motion is added, so the aim point keeps the target's
    // present height.
    return i_TargetPosition + Flattened(i_TargetSpeed) * o_Time;
}

bool GetPredictiveProjectile(const Vector3& i_PlayerPosition, const Vector3& i_PlayerVelocity,
                             const Vector3& i_ProjectileLaunchPos, float i_ProjectileSpeed, float& o_Time)
{
    const auto time = InterceptionTime(i_PlayerPosition - i_ProjectileLaunchPos, i_PlayerVelocity, i_ProjectileSpeed);
    if (!time)
        Log::Info("Determinant is less than 0");
    // A failure also writes 0, so the return value is what tells it from a real time.
    o_Time = time.value_or(0.0f);
    return time.has_value();
}

std::vector<Vector3> GetTrajectoryPointsAffectedByDrag(const Vector3& i_StartPos, const Vector3& i_ForceVector,
                                                       float i_Drag, int i_IterationCount)
{
    const float step = Time::FixedDelta();
    // Clamping keeps a strong drag from reversing the velocity; it can at most stop it. A step of
    // 0.02 with a drag of 5 keeps 0.9 of it.
    const float kept = Math::Clamp01(1.0f - step * i_Drag);
    Vector3 position = i_StartPos;
    Vector3 velocity = i_ForceVector;
    std::vector<Vector3> points;
    for (int i = 0; i < i_IterationCount; ++i)
    {
        // Velocity changes before position, so the first point already includes one step of
        // gravity and drag. The start itself is not in the list.
        velocity = (velocity + step * Physics::Gravity()) * kept;
        position += step * velocity;
        points.push_back(position);
    }
    return points;
}

std::vector<Vector3> GetTrajectoryPoints(const Vector3& i_StartPos, const Vector3& i_ForceDirection, float i_Spacing,
                                         int i_DotCount)
{
    // Only the strength of gravity is used here; the dots sink along Down whichever way gravity
    // points.
    const Vector3 drop = Down * Length(Physics::Gravity());
    float time = 0.0f;
    std::vector<Vector3> points;
    for (int i = 0; i < i_DotCount; ++i)
    {
        time += i_Spacing;
        points.push_back(i_StartPos + i_ForceDirection * time + drop * (time * time));
    }
    return points;
}

Vector3 HitTargetAtTime(const Vector3& i_Start, const Vector3& i_Target, const Vector3& i_Gravity, float i_Time)
{
    const Shot shot(i_Target - i_Start, i_Gravity);
    // Height at time t is v*t - g*t²/2, so v*t must be the rise plus g*t²/2. With gravity 10, time
    // 2, range 8 and rise 4 the climb is 24, which gives 4 ahead and 12 up.
    const float climb = 0.5f * shot.Gravity * i_Time * i_Time + shot.Rise;
    return SafeDivide(shot.Ahead * shot.Range + shot.Upwards * climb, Vector3(i_Time));
}

Vector3 HitTargetByAngle(const Vector3& i_Start, const Vector3& i_Target, const Vector3& i_Gravity, float i_Degrees)
{
    const Shot shot(i_Target - i_Start, i_Gravity);
    const float angle = i_Degrees * Math::DegToRad;
    // How far gravity must pull the shot below its straight launch line by the time it reaches the
    // target. At 0 or less the line passes at or under the target, and no speed can hit it.
    const float fall = shot.Range * std::tan(angle) - shot.Rise;
    if (std::abs(i_Degrees) == 90.0f || fall <= 0.0f)
        return Zero;
    return shot.Launch(std::sqrt(0.5f * shot.Gravity * shot.Range * shot.Range / fall) / std::cos(angle), angle);
}

std::array<Vector3, 2> HitTargetBySpeed(const Vector3& i_Start, const Vector3& i_Target, const Vector3& i_Gravity,
                                        float i_LaunchSpeed)
{
    const Shot shot(i_Target - i_Start, i_Gravity);
    float high = 0.0f, low = 0.0f;
    if (!LaunchAngle(i_LaunchSpeed, shot.Range, shot.Rise, shot.Gravity, high, low))
        high = low = Math::Pi / 4.0f;
    // LaunchAngle writes the high angle first, whereas this array starts with the low one.
    return {shot.Launch(i_LaunchSpeed, low), shot.Launch(i_LaunchSpeed, high)};
}

float LaunchSpeed(float i_Distance, float i_YOffset, float i_Gravity, float i_Angle)
{
    const float cosine = std::cos(i_Angle);
    const float divisor = 2.0f * cosine * (i_Distance * std::sin(i_Angle) + i_YOffset * cosine);
    // A target above the launch line makes the divisor negative, and the speed becomes 0. At 45
    // degrees, distance 10, gravity 10 and no offset, the divisor is 10 and the speed 10.
    return i_Distance * SafeRoot(Math::SafeDivide(i_Gravity, divisor));
}

float TimeOfFlight(float i_Speed, float i_Angle, float i_YOffset, float i_Gravity)
{
    const float upwards = i_Speed * std::sin(i_Angle);
    const float discriminant = upwards * upwards + 2.0f * i_Gravity * i_YOffset;
    // Takes the later crossing of the target's height, on the way down. An upward speed of 10 from
    // 15 above with gravity 10 gives (10 + 20) / 10 = 3 seconds.
    return discriminant < 0.0f ? 0.0f : Math::SafeDivide(upwards + std::sqrt(discriminant), i_Gravity);
}

bool LaunchAngle(float i_Speed, float i_Distance, float i_YOffset, float i_Gravity, float& o_HighAngle,
                 float& o_LowAngle)
{
    o_HighAngle = o_LowAngle = 0.0f;
    const float squared = i_Speed * i_Speed;
    const float discriminant =
        squared * squared - (i_Distance * i_Distance * i_Gravity + squared * 2.0f * i_YOffset) * i_Gravity;
    // The target is out of reach at this speed, and both angles stay 0. At speed 10, distance 10,
    // gravity 10 and no offset it is exactly 0, so both angles come out as 45 degrees.
    if (discriminant < 0.0f)
        return false;

    const float run = i_Distance * i_Gravity;
    const auto angleOf = [run](float i_Rise) { return std::atan2(i_Rise * Math::Sign(run), std::abs(run)); };
    o_HighAngle = angleOf(squared + std::sqrt(discriminant));
    o_LowAngle = angleOf(squared - std::sqrt(discriminant));
    return true;
}

Vector3 ProjectVectorOnPlane(const Vector3& i_PlaneNormal, const Vector3& i_Vector)
{
    return i_Vector - i_PlaneNormal * Dot(i_PlaneNormal, i_Vector);
}

Vector3 GetVelocityOfSceneObject(const Vector3& i_CurrentPosition, Vector3& o_PreviousPosition, float i_Time)
{
    // The exchange stores the current position while handing back the old one, so call this once
    // per interval; a second call from the same position measures no movement.
    return SafeDivide(i_CurrentPosition - std::exchange(o_PreviousPosition, i_CurrentPosition), Vector3(i_Time));
}
}

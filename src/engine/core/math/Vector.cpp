/*
 * Measures, projects, turns and damps vectors. Turning goes through quaternions: FromToRotation
 * gives the whole turn, and a blend or limited step from Identity gives the part to apply. It
 * calls Perpendicular for opposite vectors, so Perpendicular must not depend on it in return.
 */
#include "engine/core/math/Vector.h"

#include "engine/core/math/Quaternion.h"

float SignedAngle(const Vector3& i_From, const Vector3& i_To, const Vector3& i_Axis)
{
    // Sign gives 1 for zero, so opposite vectors read as 180 and not -180.
    return Angle(i_From, i_To) * Math::Sign(Dot(i_Axis, Cross(i_From, i_To)));
}

float SignedAngle(const Vector2& i_From, const Vector2& i_To)
{
    return Angle(i_From, i_To) * Math::Sign(i_From.x * i_To.y - i_From.y * i_To.x);
}

Vector3 Project(const Vector3& i_Vector, const Vector3& i_Axis)
{
    // Dividing by the squared length allows an axis of any length. A zero axis projects to zero,
    // so ProjectOnPlane and Reflect then return their vector unchanged.
    return i_Axis * Math::SafeDivide(Dot(i_Vector, i_Axis), SqrLength(i_Axis));
}

Vector3 ProjectOnPlane(const Vector3& i_Vector, const Vector3& i_Normal)
{
    return i_Vector - Project(i_Vector, i_Normal);
}

Vector3 Reflect(const Vector3& i_Vector, const Vector3& i_Normal)
{
    return i_Vector - 2.0f * Project(i_Vector, i_Normal);
}

Vector3 Perpendicular(const Vector3& i_Vector)
{
    // Up is preferred, so that a half turn of a level direction stays level.
    const Vector3 upwards = Normalized(ProjectOnPlane(Up, i_Vector));
    // Nothing of Up remains for a vertical vector, and Right is at a right angle to it.
    return IsNearZero(upwards) ? Right : upwards;
}

Vector3 Slerp(const Vector3& i_From, const Vector3& i_To, float i_T)
{
    if (IsNearZero(i_From) || IsNearZero(i_To))
        return Lerp(i_From, i_To, i_T);
    const Quaternion turn = Slerp(Identity, FromToRotation(i_From, i_To), i_T);
    // Vectors 90 degrees apart with lengths 1 and 3 give, at 0.5, a turn of 45 degrees and a
    // length of 2.
    return turn * Normalized(i_From) * Math::Lerp(Length(i_From), Length(i_To), i_T);
}

Vector3 RotateTowards(const Vector3& i_Current, const Vector3& i_Target, float i_MaxDegrees)
{
    return RotateTowards(Identity, FromToRotation(i_Current, i_Target), i_MaxDegrees) * i_Current;
}

Vector3 SmoothDamp(const Vector3& i_Current, const Vector3& i_Target, Vector3& o_Velocity, float i_SmoothTime,
                   float i_DeltaTime, float i_MaxSpeed)
{
    if (i_DeltaTime <= 0.0f)
        return i_Current;

    const float smoothTime = std::max(i_SmoothTime, 1e-4f);
    const float stiffness = 2.0f / smoothTime;
    const float decay = std::exp(-stiffness * i_DeltaTime);
    // Limits how far the spring sees, and so its speed: at 10 units a second and a smooth time of
    // 0.5, the offset is at most 5.
    const Vector3 offset = ClampMagnitude(i_Current - i_Target, i_MaxSpeed * smoothTime);
    const Vector3 drift = (o_Velocity + stiffness * offset) * i_DeltaTime;
    // The exact solution of the spring over the step, stable for long frames. From 1 to 0 at rest,
    // with a smooth time of 1 and a step of 0.5, it gives (1 + 1) * 0.368 = 0.736.
    const Vector3 result = i_Current - offset + (offset + drift) * decay;

    // Positive once the result lies beyond the target as seen from the start; it then stops there.
    const bool overshot = Dot(i_Target - i_Current, result - i_Target) > 0.0f;
    o_Velocity = overshot ? Zero : (o_Velocity - stiffness * drift) * decay;
    return overshot ? i_Target : result;
}

Vector2 SmoothDamp(const Vector2& i_Current, const Vector2& i_Target, Vector2& o_Velocity, float i_SmoothTime,
                   float i_DeltaTime, float i_MaxSpeed)
{
    Vector3 velocity(o_Velocity, 0.0f);
    const Vector3 result =
        SmoothDamp(Vector3(i_Current, 0.0f), Vector3(i_Target, 0.0f), velocity, i_SmoothTime, i_DeltaTime, i_MaxSpeed);
    o_Velocity = Vector2(velocity);
    return Vector2(result);
}

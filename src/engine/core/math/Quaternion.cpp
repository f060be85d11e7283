/*
 * Builds, compares and blends rotations, taking and giving angles in degrees. Most functions
 * expect unit quaternions, because Inverse is only a conjugate, and the blends normalise their
 * results to keep that true. FromEuler fixes the order of turns that ToEuler undoes, and
 * RotateTowards measures with Angle before it steps with SlerpUnclamped.
 */
#include "engine/core/math/Quaternion.h"

namespace
{
/// Radians to degrees in [0, 360). Rounding noise just under zero reads as 0 and not as a full turn.
float ToPositiveDegrees(double i_Radians)
{
    const float degrees = static_cast<float>(glm::degrees(i_Radians));
    return degrees < -1e-4f ? degrees + 360.0f : std::max(0.0f, degrees);
}
}

Quaternion FromEuler(const Vector3& i_Degrees)
{
    // The rightmost factor turns first. ToEuler reads its angles from the matrix of exactly this
    // product, so the two must change together.
    return AngleAxis(i_Degrees.y, Up) * AngleAxis(i_Degrees.x, Right) * AngleAxis(i_Degrees.z, Forward);
}

Quaternion FromEuler(float i_X, float i_Y, float i_Z)
{
    return FromEuler(Vector3(i_X, i_Y, i_Z));
}

Vector3 ToEuler(const Quaternion& i_Rotation)
{
    // The columns are the turned axes. With pitch x and yaw y, forward is (sin y cos x, -sin x,
    // cos y cos x), so level is the cosine of the pitch and cancels out of the yaw and roll
    // ratios.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(i_Rotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll are the same turn; it is given as yaw.
    if (level < 1e-4)
        return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float i_Degrees, const Vector3& i_Axis)
{
    return IsNearZero(i_Axis) ? Identity : glm::angleAxis(i_Degrees * Math::DegToRad, Normalized(i_Axis));
}

Quaternion LookRotation(const Vector3& i_Forward, const Vector3& i_Up)
{
    const Vector3 forward = Normalized(i_Forward);
    const Vector3 right = Normalized(Cross(i_Up, forward));
    // Happens when either vector is zero or both lie on one line; the shortest turn from Forward
    // then stands in, without regard to i_Up.
    if (IsNearZero(right))
        return FromToRotation(Forward, forward);
    return Normalized(glm::quat_cast(Matrix3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(const Vector3& i_From, const Vector3& i_To)
{
    const Vector3 from = Normalized(i_From);
    const Vector3 to = Normalized(i_To);
    const Vector3 axis = Cross(from, to);
    const float cosine = Dot(from, to);
    // Parallel vectors leave no axis. Opposite ones need a half turn, for which any perpendicular
    // axis serves.
    if (IsNearZero(axis))
        return cosine < 0.0f ? AngleAxis(180.0f, Perpendicular(from)) : Identity;
    return glm::angleAxis(std::atan2(Length(axis), cosine), Normalized(axis));
}

float Angle(const Quaternion& i_From, const Quaternion& i_To)
{
    // The turn's vector part has the length of the sine of half the angle. A quaternion and its
    // negative are the same rotation, so the absolute w picks the shorter way.
    const Quaternion turn = Inverse(i_From) * i_To;
    const float sine = Length(Vector3(turn.x, turn.y, turn.z));
    return sine < 1e-6f ? 0.0f : 2.0f * std::atan2(sine, std::abs(turn.w)) * Math::RadToDeg;
}

Quaternion Lerp(const Quaternion& i_From, const Quaternion& i_To, float i_T)
{
    const float t = Math::Clamp01(i_T);
    // Flipping the target's sign when the dot product is negative keeps the blend on the shorter
    // way.
    return Normalized(i_From * (1.0f - t) + i_To * (t * Math::Sign(Dot(i_From, i_To))));
}

Quaternion Slerp(const Quaternion& i_From, const Quaternion& i_To, float i_T)
{
    return SlerpUnclamped(i_From, i_To, Math::Clamp01(i_T));
}

Quaternion SlerpUnclamped(const Quaternion& i_From, const Quaternion& i_To, float i_T)
{
    return Normalized(glm::slerp(i_From, i_To, i_T));
}

Quaternion RotateTowards(const Quaternion& i_Current, const Quaternion& i_Target, float i_MaxDegrees)
{
    const float angle = Angle(i_Current, i_Target);
    // The test for 0 prevents a division by zero when i_MaxDegrees is negative.
    if (angle == 0.0f || angle <= i_MaxDegrees)
        return i_Target;
    return SlerpUnclamped(i_Current, i_Target, i_MaxDegrees / angle);
}

Matrix4 ComposeMatrix(const Vector3& i_Position, const Quaternion& i_Rotation, const Vector3& i_Scale)
{
    // Scaling the rotation's columns gives the same result as multiplying three matrices.
    const Matrix3 axes = glm::mat3_cast(i_Rotation);
    return {Vector4(axes[0] * i_Scale.x, 0.0f), Vector4(axes[1] * i_Scale.y, 0.0f), Vector4(axes[2] * i_Scale.z, 0.0f),
            Vector4(i_Position, 1.0f)};
}

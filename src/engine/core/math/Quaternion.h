#pragma once

#include "engine/core/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

/// A rotation. `a * b` turns by b first; `rotation * vector` turns a vector. The constructor takes w, x, y, z.
using Quaternion = glm::quat;

inline constexpr Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

/// Turns about z, then x, then y.
Quaternion FromEuler(const Vector3& i_Degrees);
Quaternion FromEuler(float i_X, float i_Y, float i_Z);
/// The inverse of FromEuler, each angle in [0, 360).
Vector3 ToEuler(const Quaternion& i_Rotation);

/// These give the identity for a vector that has no direction.
Quaternion AngleAxis(float i_Degrees, const Vector3& i_Axis);
Quaternion LookRotation(const Vector3& i_Forward, const Vector3& i_Up = Up);
Quaternion FromToRotation(const Vector3& i_From, const Vector3& i_To);

inline Quaternion Inverse(const Quaternion& i_Rotation)
{
    return glm::conjugate(i_Rotation);
}

inline float Dot(const Quaternion& i_A, const Quaternion& i_B)
{
    return glm::dot(i_A, i_B);
}

/// The identity for a quaternion of no length.
inline Quaternion Normalized(const Quaternion& i_Rotation)
{
    return glm::normalize(i_Rotation);
}

/// Degrees from 0 to 180.
float Angle(const Quaternion& i_From, const Quaternion& i_To);

/// All blends take the shorter way round. Lerp is cheaper than Slerp, and its speed is not quite even.
Quaternion Lerp(const Quaternion& i_From, const Quaternion& i_To, float i_T);
Quaternion Slerp(const Quaternion& i_From, const Quaternion& i_To, float i_T);
Quaternion SlerpUnclamped(const Quaternion& i_From, const Quaternion& i_To, float i_T);
Quaternion RotateTowards(const Quaternion& i_Current, const Quaternion& i_Target, float i_MaxDegrees);

/// The matrix that scales, then turns, then moves.
Matrix4 ComposeMatrix(const Vector3& i_Position, const Quaternion& i_Rotation, const Vector3& i_Scale);

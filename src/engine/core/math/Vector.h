#pragma once

#include "engine/core/math/Scalar.h"

#include <glm/glm.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix3 = glm::mat3;
using Matrix4 = glm::mat4;

inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};

template <glm::length_t N>
using VectorOf = glm::vec<N, float, glm::defaultp>;

template <glm::length_t N>
float Dot(const VectorOf<N>& i_A, const VectorOf<N>& i_B)
{
    return glm::dot(i_A, i_B);
}

template <glm::length_t N>
float SqrLength(const VectorOf<N>& i_Vector)
{
    return Dot(i_Vector, i_Vector);
}

template <glm::length_t N>
float Length(const VectorOf<N>& i_Vector)
{
    return std::sqrt(SqrLength(i_Vector));
}

template <glm::length_t N>
float SqrDistance(const VectorOf<N>& i_A, const VectorOf<N>& i_B)
{
    return SqrLength(i_B - i_A);
}

template <glm::length_t N>
float Distance(const VectorOf<N>& i_A, const VectorOf<N>& i_B)
{
    return Length(i_B - i_A);
}

/// Too short to have a direction.
template <glm::length_t N>
bool IsNearZero(const VectorOf<N>& i_Vector)
{
    return SqrLength(i_Vector) < Math::Epsilon * Math::Epsilon;
}

template <glm::length_t N>
bool Approximately(const VectorOf<N>& i_A, const VectorOf<N>& i_B)
{
    return IsNearZero(i_B - i_A);
}

/// The direction at length 1, or zero for a vector that has none.
template <glm::length_t N>
VectorOf<N> Normalized(const VectorOf<N>& i_Vector)
{
    return IsNearZero(i_Vector) ? VectorOf<N>(0.0f) : i_Vector / Length(i_Vector);
}

template <glm::length_t N>
VectorOf<N> ClampMagnitude(const VectorOf<N>& i_Vector, float i_MaxLength)
{
    return SqrLength(i_Vector) > i_MaxLength * i_MaxLength ? Normalized(i_Vector) * i_MaxLength : i_Vector;
}

template <glm::length_t N>
VectorOf<N> LerpUnclamped(const VectorOf<N>& i_From, const VectorOf<N>& i_To, float i_T)
{
    return i_From + (i_To - i_From) * i_T;
}

template <glm::length_t N>
VectorOf<N> Lerp(const VectorOf<N>& i_From, const VectorOf<N>& i_To, float i_T)
{
    return LerpUnclamped(i_From, i_To, Math::Clamp01(i_T));
}

/// Steps towards the target without passing it.
template <glm::length_t N>
VectorOf<N> MoveTowards(const VectorOf<N>& i_Current, const VectorOf<N>& i_Target, float i_MaxStep)
{
    const float distance = Distance(i_Current, i_Target);
    if (distance == 0.0f || distance <= i_MaxStep)
        return i_Target;
    return i_Current + (i_Target - i_Current) / distance * i_MaxStep;
}

/// Degrees from 0 to 180; 0 when either vector has no direction.
template <glm::length_t N>
float Angle(const VectorOf<N>& i_From, const VectorOf<N>& i_To)
{
    const float cosine = Math::SafeDivide(Dot(i_From, i_To), Length(i_From) * Length(i_To), 1.0f);
    return std::acos(Math::Clamp(cosine, -1.0f, 1.0f)) * Math::RadToDeg;
}

/// Each part divided by the divisor's, or 0 where that is 0.
template <glm::length_t N>
VectorOf<N> SafeDivide(VectorOf<N> i_Dividend, const VectorOf<N>& i_Divisor)
{
    for (glm::length_t i = 0; i < N; ++i)
        i_Dividend[i] = Math::SafeDivide(i_Dividend[i], i_Divisor[i]);
    return i_Dividend;
}

inline Vector3 Cross(const Vector3& i_A, const Vector3& i_B)
{
    return glm::cross(i_A, i_B);
}

/// The vector without its height.
constexpr Vector3 Flattened(const Vector3& i_Vector)
{
    return {i_Vector.x, 0.0f, i_Vector.z};
}

inline Vector3 TransformPoint(const Matrix4& i_Matrix, const Vector3& i_Point)
{
    return Vector3(i_Matrix * Vector4(i_Point, 1.0f));
}

inline Vector3 TransformVector(const Matrix4& i_Matrix, const Vector3& i_Vector)
{
    return Vector3(i_Matrix * Vector4(i_Vector, 0.0f));
}

/// Degrees from -180 to 180, positive clockwise when looking against the axis: forward to right about up is 90.
float SignedAngle(const Vector3& i_From, const Vector3& i_To, const Vector3& i_Axis);
/// Degrees from -180 to 180, positive anticlockwise.
float SignedAngle(const Vector2& i_From, const Vector2& i_To);

/// The axis or normal may have any length.
Vector3 Project(const Vector3& i_Vector, const Vector3& i_Axis);
Vector3 ProjectOnPlane(const Vector3& i_Vector, const Vector3& i_Normal);
Vector3 Reflect(const Vector3& i_Vector, const Vector3& i_Normal);

/// Some direction at a right angle to the vector.
Vector3 Perpendicular(const Vector3& i_Vector);

/// Turns the direction evenly while blending the length.
Vector3 Slerp(const Vector3& i_From, const Vector3& i_To, float i_T);
/// Turns towards the target's direction, keeping its own length.
Vector3 RotateTowards(const Vector3& i_Current, const Vector3& i_Target, float i_MaxDegrees);

/// See Math::SmoothDamp.
Vector3 SmoothDamp(const Vector3& i_Current, const Vector3& i_Target, Vector3& o_Velocity, float i_SmoothTime,
                   float i_DeltaTime, float i_MaxSpeed = Math::Infinity);
Vector2 SmoothDamp(const Vector2& i_Current, const Vector2& i_Target, Vector2& o_Velocity, float i_SmoothTime,
                   float i_DeltaTime, float i_MaxSpeed = Math::Infinity);

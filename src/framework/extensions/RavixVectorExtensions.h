#pragma once

#include "engine/core/math/Quaternion.h"

namespace RavixSDK::RavixVectorExtensions
{
/// Towards zero.
Vector2Int ToVector2Int(const Vector2& i_Self);
Vector3Int ToVector3Int(const Vector3& i_Self);

template <glm::length_t N>
VectorOf<N> Clamp(VectorOf<N> i_Self, const VectorOf<N>& i_Min, const VectorOf<N>& i_Max)
{
    for (glm::length_t i = 0; i < N; ++i)
        i_Self[i] = Math::Clamp(i_Self[i], i_Min[i], i_Max[i]);
    return i_Self;
}

template <glm::length_t N>
VectorOf<N> Clamp01(const VectorOf<N>& i_Self)
{
    return Clamp(i_Self, VectorOf<N>(0.0f), VectorOf<N>(1.0f));
}

template <glm::length_t N>
VectorOf<N> Abs(const VectorOf<N>& i_Self)
{
    return glm::abs(i_Self);
}

bool IsWithin01Range(const Vector2& i_Self);
float ComponentProduct(const Vector2& i_Self);

// Each of these returns a copy with the named axes replaced.
Vector2 SetXPosition(const Vector2& i_Self, float i_X);
Vector2 SetYPosition(const Vector2& i_Self, float i_Y);
Vector3 SetPositionX(const Vector3& i_Self, float i_X);
Vector3 SetPositionY(const Vector3& i_Self, float i_Y);
Vector3 SetPositionZ(const Vector3& i_Self, float i_Z);
Vector3 SetPositionXY(const Vector3& i_Self, float i_X, float i_Y);
Vector3 SetPositionXZ(const Vector3& i_Self, float i_X, float i_Z);
Vector3 SetPositionYZ(const Vector3& i_Self, float i_Y, float i_Z);

/// Onto the floor: y becomes z.
Vector3 Vector2To3(const Vector2& i_Self);
Vector3 Pow(const Vector3& i_Self, float i_Power);
/// Zero counts as positive.
Vector3 Sign(const Vector3& i_Self);

Vector2 AngleToVector2(float i_Radians);
/// From forward towards up.
Vector3 AngleToVector3(float i_Degrees);
/// In radians.
float Vector3ToAngle(float i_X, float i_Y);
/// The radians between two unit vectors.
float DotProductAngle(const Vector3& i_Vector1, const Vector3& i_Vector2);

Quaternion QuaternionFrameIndependentDamp(const Quaternion& i_CurrentRotation, const Quaternion& i_TargetRotation,
                                          float i_SpeedValue, float i_Time);
Vector3 VectorFrameIndependentDamp(const Vector3& i_CurrentPosition, const Vector3& i_TargetPosition,
                                   float i_SpeedValue, float i_Time);

/// The normal is taken to have length 1; the hit point plays no part.
Vector3 Reflection(const Vector3& i_Direction, const Vector3& i_Normal, const Vector3& i_HitPoint);
Vector3 CenterOfTwoVectors(const Vector3& i_Start, const Vector3& i_End);
/// A vector with no direction gives zero.
Vector3 AddVectorLength(const Vector3& i_Vector, float i_Length);
Vector3 SetVectorLength(const Vector3& i_Vector, float i_Size);
}

/*
 * Small vector helpers without state: conversions, replaced axes, angles, lengths and damping. The
 * two damping functions share one fraction, which makes their result depend on the time passed and
 * not on the number of frames.
 */
#include "framework/extensions/RavixVectorExtensions.h"

namespace RavixSDK::RavixVectorExtensions
{
namespace
{
// The share of the remaining way to cover: speed 2 for 0.5 seconds gives 1 - e^-1, about 0.63. Two
// steps of 0.25 leave the same e^-1 uncovered. The clamp turns a negative speed or time into no
// movement.
float DampFraction(float i_Speed, float i_Time)
{
    return Math::Clamp01(1.0f - std::exp(-i_Speed * i_Time));
}
}

Vector2Int ToVector2Int(const Vector2& i_Self)
{
    return {Math::TruncateToInt(i_Self.x), Math::TruncateToInt(i_Self.y)};
}

Vector3Int ToVector3Int(const Vector3& i_Self)
{
    return {ToVector2Int(i_Self), Math::TruncateToInt(i_Self.z)};
}

bool IsWithin01Range(const Vector2& i_Self)
{
    // Both 0 and 1 count as inside, because clamping leaves them unchanged.
    return i_Self == Clamp01(i_Self);
}

float ComponentProduct(const Vector2& i_Self)
{
    return i_Self.x * i_Self.y;
}

Vector2 SetXPosition(const Vector2& i_Self, float i_X)
{
    return {i_X, i_Self.y};
}

Vector2 SetYPosition(const Vector2& i_Self, float i_Y)
{
    return {i_Self.x, i_Y};
}

Vector3 SetPositionX(const Vector3& i_Self, float i_X)
{
    return {i_X, i_Self.y, i_Self.z};
}

Vector3 SetPositionY(const Vector3& i_Self, float i_Y)
{
    return {i_Self.x, i_Y, i_Self.z};
}

Vector3 SetPositionZ(const Vector3& i_Self, float i_Z)
{
    return {i_Self.x, i_Self.y, i_Z};
}

Vector3 SetPositionXY(const Vector3& i_Self, float i_X, float i_Y)
{
    return {i_X, i_Y, i_Self.z};
}

Vector3 SetPositionXZ(const Vector3& i_Self, float i_X, float i_Z)
{
    return {i_X, i_Self.y, i_Z};
}

Vector3 SetPositionYZ(const Vector3& i_Self, float i_Y, float i_Z)
{
    return {i_Self.x, i_Y, i_Z};
}

Vector3 Vector2To3(const Vector2& i_Self)
{
    return {i_Self.x, 0.0f, i_Self.y};
}

Vector3 Pow(const Vector3& i_Self, float i_Power)
{
    return glm::pow(i_Self, Vector3(i_Power));
}

Vector3 Sign(const Vector3& i_Self)
{
    return {Math::Sign(i_Self.x), Math::Sign(i_Self.y), Math::Sign(i_Self.z)};
}

Vector2 AngleToVector2(float i_Radians)
{
    return {std::cos(i_Radians), std::sin(i_Radians)};
}

Vector3 AngleToVector3(float i_Degrees)
{
    const Vector2 direction = AngleToVector2(i_Degrees * Math::DegToRad);
    // Cosine goes to z and sine to y: 0 degrees gives (0, 0, 1) and 90 gives (0, 1, 0), up to
    // rounding.
    return {0.0f, direction.y, direction.x};
}

// Undoes AngleToVector2 when given its x and y, within -Pi to Pi.
float Vector3ToAngle(float i_X, float i_Y)
{
    return std::atan2(i_Y, i_X);
}

float DotProductAngle(const Vector3& i_Vector1, const Vector3& i_Vector2)
{
    // Rounding can take the dot product of unit vectors slightly past 1, where acos would give
    // NaN.
    return static_cast<float>(std::acos(Math::Clamp<double>(Dot(i_Vector1, i_Vector2), -1.0, 1.0)));
}

Quaternion QuaternionFrameIndependentDamp(const Quaternion& i_CurrentRotation, const Quaternion& i_TargetRotation,
                                          float i_SpeedValue, float i_Time)
{
    return Slerp(i_CurrentRotation, i_TargetRotation, DampFraction(i_SpeedValue, i_Time));
}

Vector3 VectorFrameIndependentDamp(const Vector3& i_CurrentPosition, const Vector3& i_TargetPosition,
                                   float i_SpeedValue, float i_Time)
{
    // DampFraction has already limited the fraction to 0..1, so the unclamped form can't
    // overshoot.
    return LerpUnclamped(i_CurrentPosition, i_TargetPosition, DampFraction(i_SpeedValue, i_Time));
}

Vector3 Reflection(const Vector3& i_Direction, const Vector3& i_Normal, const Vector3&)
{
    // Flips the part along the normal: (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
    return glm::reflect(i_Direction, i_Normal);
}

Vector3 CenterOfTwoVectors(const Vector3& i_Start, const Vector3& i_End)
{
    return (i_Start + i_End) * 0.5f;
}

// (3, 4, 0) with 5 added becomes (6, 8, 0). Taking off more than the length turns the vector
// round.
Vector3 AddVectorLength(const Vector3& i_Vector, float i_Length)
{
    return SetVectorLength(i_Vector, Length(i_Vector) + i_Length);
}

Vector3 SetVectorLength(const Vector3& i_Vector, float i_Size)
{
    return Normalized(i_Vector) * i_Size;
}
}

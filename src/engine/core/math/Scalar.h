#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Arithmetic on single numbers. Angles are degrees; nothing here divides by zero.
namespace Math
{
inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// Lengths below this count as zero.
inline constexpr float Epsilon = 1e-5f;

/// Unlike std::clamp this is defined for a minimum above the maximum: the minimum is tested first.
template <typename T>
constexpr T Clamp(T i_Value, T i_Min, T i_Max)
{
    return i_Value < i_Min ? i_Min : (i_Value > i_Max ? i_Max : i_Value);
}

constexpr float Clamp01(float i_Value)
{
    return Clamp(i_Value, 0.0f, 1.0f);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float i_Value)
{
    return i_Value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float SafeDivide(float i_Dividend, float i_Divisor, float i_WhenZero = 0.0f)
{
    return i_Divisor != 0.0f ? i_Dividend / i_Divisor : i_WhenZero;
}

constexpr float LerpUnclamped(float i_From, float i_To, float i_T)
{
    return i_From + (i_To - i_From) * i_T;
}

constexpr float Lerp(float i_From, float i_To, float i_T)
{
    return LerpUnclamped(i_From, i_To, Clamp01(i_T));
}

/// Where the value lies between the ends, from 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float i_From, float i_To, float i_Value)
{
    return Clamp01(SafeDivide(i_Value - i_From, i_To - i_From));
}

/// Lerp that starts and ends gently.
constexpr float SmoothStep(float i_From, float i_To, float i_T)
{
    const float t = Clamp01(i_T);
    return LerpUnclamped(i_From, i_To, t * t * (3.0f - 2.0f * t));
}

/// Wraps an index into [0, count), negative ones too; 0 when there is nothing to count.
constexpr int Wrap(int i_Index, int i_Count)
{
    return i_Count > 0 ? (i_Index % i_Count + i_Count) % i_Count : 0;
}

/// Equal to within rounding errors.
bool Approximately(float i_A, float i_B);

/// Halves go to the even neighbour.
float Round(float i_Value);
/// Conversions that saturate at the ends of the integer range and give 0 for NaN.
int TruncateToInt(float i_Value);
int RoundToInt(float i_Value);
int FloorToInt(float i_Value);
int CeilToInt(float i_Value);

/// Wraps into [0, length]; 0 for a length of 0 or less.
float Repeat(float i_Value, float i_Length);
/// Goes back and forth between 0 and the length.
float PingPong(float i_Value, float i_Length);

/// The shortest signed turn between two angles, in (-180, 180].
float DeltaAngle(float i_From, float i_To);
float LerpAngle(float i_From, float i_To, float i_T);

/// Steps towards the target without passing it.
float MoveTowards(float i_Current, float i_Target, float i_MaxStep);
float MoveTowardsAngle(float i_Current, float i_Target, float i_MaxStep);

/// A critically damped spring that arrives in about the smooth time. The caller keeps the velocity between calls.
float SmoothDamp(float i_Current, float i_Target, float& o_Velocity, float i_SmoothTime, float i_DeltaTime,
                 float i_MaxSpeed = Infinity);
float SmoothDampAngle(float i_Current, float i_Target, float& o_Velocity, float i_SmoothTime, float i_DeltaTime,
                      float i_MaxSpeed = Infinity);
}

/*
 * Compares, rounds, wraps and steps single numbers. The angle functions rest on DeltaAngle, which
 * rests on Repeat, and they add the short turn to the current angle, so results can leave 0 to
 * 360. Damping is handed to the vector version, so both follow the same motion.
 */
#include "engine/core/math/Scalar.h"

#include "engine/core/math/Vector.h"

namespace Math
{
bool Approximately(float i_A, float i_B)
{
    const float tolerance = 1e-6f * std::max(std::abs(i_A), std::abs(i_B));
    // The tolerance is relative, so 1e-10 is not close to 0. The equality test covers two zeros,
    // whose tolerance is 0, and equal infinities, whose difference is NaN.
    return i_A == i_B || std::abs(i_B - i_A) < tolerance;
}

float Round(float i_Value)
{
    return std::nearbyint(i_Value);
}

int TruncateToInt(float i_Value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped as double because a float can't hold the largest int, and casting a value out of
    // range is undefined.
    return std::isnan(i_Value) ? 0 : static_cast<int>(Clamp<double>(i_Value, Limits::min(), Limits::max()));
}

int RoundToInt(float i_Value)
{
    return TruncateToInt(Round(i_Value));
}

int FloorToInt(float i_Value)
{
    return TruncateToInt(std::floor(i_Value));
}

int CeilToInt(float i_Value)
{
    return TruncateToInt(std::ceil(i_Value));
}

float Repeat(float i_Value, float i_Length)
{
    if (i_Length <= 0.0f)
        return 0.0f;
    // Floor makes negatives wrap upwards: -30 in 360 gives 330. The clamp catches rounding just
    // past either end.
    return Clamp(i_Value - std::floor(i_Value / i_Length) * i_Length, 0.0f, i_Length);
}

float PingPong(float i_Value, float i_Length)
{
    // For a length of 2, a value of 3 gives 2 - |3 - 2| = 1, on the way back down.
    return i_Length - std::abs(Repeat(i_Value, i_Length * 2.0f) - i_Length);
}

float DeltaAngle(float i_From, float i_To)
{
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 becomes -20.
    const float turn = Repeat(i_To - i_From, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float i_From, float i_To, float i_T)
{
    return i_From + DeltaAngle(i_From, i_To) * Clamp01(i_T);
}

float MoveTowards(float i_Current, float i_Target, float i_MaxStep)
{
    if (std::abs(i_Target - i_Current) <= i_MaxStep)
        return i_Target;
    return i_Current + Sign(i_Target - i_Current) * i_MaxStep;
}

float MoveTowardsAngle(float i_Current, float i_Target, float i_MaxStep)
{
    const float turn = DeltaAngle(i_Current, i_Target);
    // Arriving returns the target as given: from 350 to 10, a step of 15 gives 365 but a step of
    // 20 gives 10.
    return std::abs(turn) <= i_MaxStep ? i_Target : i_Current + Sign(turn) * i_MaxStep;
}

float SmoothDamp(float i_Current, float i_Target, float& o_Velocity, float i_SmoothTime, float i_DeltaTime,
                 float i_MaxSpeed)
{
    Vector3 velocity = Right * o_Velocity;
    const Vector3 result =
        ::SmoothDamp(Right * i_Current, Right * i_Target, velocity, i_SmoothTime, i_DeltaTime, i_MaxSpeed);
    o_Velocity = velocity.x;
    return result.x;
}

float SmoothDampAngle(float i_Current, float i_Target, float& o_Velocity, float i_SmoothTime, float i_DeltaTime,
                      float i_MaxSpeed)
{
    // Moves the target to within half a turn: from 350 to 10 it becomes 370.
    const float target = i_Current + DeltaAngle(i_Current, i_Target);
    return SmoothDamp(i_Current, target, o_Velocity, i_SmoothTime, i_DeltaTime, i_MaxSpeed);
}
}

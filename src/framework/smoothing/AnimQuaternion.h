/*
 * Turns a rotation towards its target at a constant angular speed: an update stores the target,
 * then AnimValue calls the private step() here, which it can reach as a friend.
 */
#pragma once

#include "engine/core/math/Quaternion.h"
#include "framework/smoothing/AnimValue.h"

/// A smoothed rotation; its smooth is the seconds needed for one degree.
class AnimQuaternion : public AnimValue<AnimQuaternion, Quaternion>
{
public:
    explicit AnimQuaternion(const Quaternion& i_Value, float i_Smooth = SMOOTH)
        : AnimQuaternion(i_Value, i_Value, i_Smooth)
    {
    }
    AnimQuaternion(const Quaternion& i_Value, const Quaternion& i_Target, float i_Smooth)
        : AnimValue(i_Value, i_Target), m_Smooth(i_Smooth)
    {
    }

    float Smooth() const { return m_Smooth; }
    void SetSmooth(float i_Smooth) { m_Smooth = i_Smooth; }

    using AnimValue::UpdateWithDelta;
    void UpdateWithDelta(const Quaternion& i_Target, float i_Smooth, float i_DeltaTime)
    {
        m_Smooth = i_Smooth;
        UpdateWithDelta(i_Target, i_DeltaTime);
    }

private:
    friend AnimValue;

    /// Rotations whose dot product is larger, about 0.163 degrees apart, count as equal.
    static constexpr float SameRotation = 0.99999899f;

    void step(float i_DeltaTime)
    {
        // The absolute value makes a quaternion and its negative, which are the same rotation,
        // compare as equal.
        const float closeness = std::min(std::abs(Dot(m_Current, m_Target)), 1.0f);
        // Testing the smooth first keeps the division below from a divisor of zero. A smooth of
        // 0.1 and a delta of 0.02 turn it by at most 0.2 degrees.
        if (m_Smooth <= InstantSmooth || closeness > SameRotation)
            m_Current = m_Target;
        else
            m_Current = RotateTowards(m_Current, m_Target, i_DeltaTime / m_Smooth);
    }

    float m_Smooth;
};

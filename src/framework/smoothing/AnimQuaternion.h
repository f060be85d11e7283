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

    void step(float i_DeltaTime)
    {
        m_Current = m_Smooth > InstantSmooth ? RotateTowards(m_Current, m_Target, i_DeltaTime / m_Smooth) : m_Target;
    }

    float m_Smooth;
};

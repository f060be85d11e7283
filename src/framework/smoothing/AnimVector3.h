/*
 * Moves a vector to its target axis by axis, each at its own constant speed, through the step()
 * that AnimValue calls as a friend.
 */
#pragma once

#include "framework/smoothing/AnimValue.h"

/// A smoothed vector; each axis has a smooth of its own.
class AnimVector3 : public AnimValue<AnimVector3, Vector3>
{
public:
    explicit AnimVector3(const Vector3& i_Value = Zero, float i_Smooth = SMOOTH)
        : AnimVector3(i_Value, i_Value, i_Smooth)
    {
    }
    AnimVector3(const Vector3& i_Value, const Vector3& i_Target, float i_Smooth)
        : AnimValue(i_Value, i_Target), m_Smooth(i_Smooth)
    {
    }

    const Vector3& Smooth() const { return m_Smooth; }
    void SetSmooth(const Vector3& i_Smooth) { m_Smooth = i_Smooth; }

    using AnimValue::UpdateWithDelta;
    void UpdateWithDelta(const Vector3& i_Target, const Vector3& i_Smooth, float i_DeltaTime)
    {
        m_Smooth = i_Smooth;
        UpdateWithDelta(i_Target, i_DeltaTime);
    }

private:
    friend AnimValue;

    // With a smooth of (0.1, 0, 0.2) and a delta of 0.02, x moves by at most 0.2, y jumps to its
    // target and z moves by at most 0.1.
    void step(float i_DeltaTime) { m_Current = approach(m_Current, m_Target, m_Smooth, i_DeltaTime); }

    Vector3 m_Smooth;
};

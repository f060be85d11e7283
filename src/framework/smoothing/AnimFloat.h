#pragma once

#include "framework/smoothing/AnimValue.h"

/// A smoothed number. A target of true is 1 and of false 0; a smooth of 0 or less jumps.
class AnimFloat : public AnimValue<AnimFloat, float>
{
public:
    /// An excursion: ease to a value, hold it, ease back. It runs on the scaled clock from when it is constructed.
    class Transient
    {
    public:
        Transient() = default;
        Transient(float i_Value, float i_SmoothIn, float i_Duration, float i_SmoothOut);

        bool IsActive() const;
        /// The value for this moment.
        float Update(float i_Current, float i_Target) const;

    private:
        float m_StartTime = 0.0f;
        float m_Value = 0.0f;
        float m_SmoothIn = 0.0f;
        float m_SmoothOut = 0.0f;
        float m_Duration = 0.0f;
    };

    explicit AnimFloat(float i_Value = 0.0f, float i_Smooth = SMOOTH) : AnimFloat(i_Value, i_Value, i_Smooth) {}
    AnimFloat(float i_Value, float i_Target, float i_Smooth) : AnimValue(i_Value, i_Target), m_Smooth(i_Smooth) {}

    float Smooth() const { return m_Smooth; }
    void SetSmooth(float i_Smooth) { m_Smooth = i_Smooth; }

    /// While it is active it alone decides `Current`.
    void SetTransient(const Transient& i_Transient) { m_Transient = i_Transient; }

    using AnimValue::Update;
    using AnimValue::UpdateWithDelta;
    void UpdateWithDelta(float i_Target, float i_Smooth, float i_DeltaTime);
    void Update(float i_Target, float i_Smooth) { UpdateWithDelta(i_Target, i_Smooth, Time::Delta()); }

private:
    friend AnimValue;

    void step(float i_DeltaTime);

    float m_Smooth;
    Transient m_Transient;
};

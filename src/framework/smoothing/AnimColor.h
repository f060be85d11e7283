/*
 * Moves a colour towards its target with a separate smooth for red, green, blue and alpha. The
 * base class keeps the current and target values, and step does the colour's share of an update.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "framework/smoothing/AnimValue.h"

/// A smoothed colour; each channel has a smooth of its own.
class AnimColor : public AnimValue<AnimColor, Color>
{
public:
    explicit AnimColor(const Color& i_Value, float i_Smooth = SMOOTH) : AnimColor(i_Value, i_Value, i_Smooth) {}
    AnimColor(const Color& i_Value, const Color& i_Target, float i_Smooth)
        : AnimValue(i_Value, i_Target), m_Smooth(i_Smooth)
    {
    }

    Vector3 SmoothRGB() const { return Vector3(m_Smooth); }
    void SetSmoothRGB(const Vector3& i_Smooth) { m_Smooth = Vector4(i_Smooth, m_Smooth.a); }
    float SmoothAlpha() const { return m_Smooth.a; }
    void SetSmoothAlpha(float i_Smooth) { m_Smooth.a = i_Smooth; }

    using AnimValue::UpdateWithDelta;
    // Replaces all four smooths, including any set through SetSmoothRGB or SetSmoothAlpha, and
    // they stay replaced for later updates. The using line above is needed because this overload
    // would otherwise hide the base's version.
    void UpdateWithDelta(const Color& i_Target, float i_Smooth, float i_DeltaTime)
    {
        m_Smooth = Vector4(i_Smooth);
        UpdateWithDelta(i_Target, i_DeltaTime);
    }

private:
    // Lets the base class call the private step.
    friend AnimValue;

    void step(float i_DeltaTime)
    {
        m_Current = Color::FromVector(approach(m_Current.Rgba(), m_Target.Rgba(), m_Smooth, i_DeltaTime));
    }

    Vector4 m_Smooth;
};

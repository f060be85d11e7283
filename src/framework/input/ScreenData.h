#pragma once

#include "engine/core/math/Vector.h"

/// The screen's size and density.
class ScreenData
{
public:
    /// Stands in for the density of a device that reports none.
    static constexpr float FallbackDPI = 320.0f;

    void CalculateData(bool i_LogData);
    void CalculateIfScreenChanges() { CalculateData(false); }

    const Vector2& ScreenSizeInch() const { return m_ScreenSizeInch; }
    const Vector2& ScreenSizeCm() const { return m_ScreenSizeCm; }
    /// Measures the screen afresh.
    float ScreenDiagonalSizeInches();

    float FinalDPI = FallbackDPI;
    float Scaling = 1.0f;

private:
    Vector2 m_OriginalRes{0.0f};
    float m_OriginalDPI = 0.0f;
    Vector2 m_FinalRes{0.0f};
    Vector2 m_ScreenSizeInch{0.0f};
    Vector2 m_ScreenSizeCm{0.0f};
    Vector2 m_ScalingVector{1.0f};
};

/*
 * Works out the screen's resolution, density and physical size from what the platform reports and
 * the scaling vector.
 */
#include "framework/input/ScreenData.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

void ScreenData::CalculateData(bool i_LogData)
{
    constexpr float CentimetresPerInch = 2.54f;

    m_OriginalRes = Screen::Size();
    m_OriginalDPI = Screen::Dpi();
    Scaling = (m_ScalingVector.x + m_ScalingVector.y) * 0.5f;
    m_FinalRes = m_OriginalRes * m_ScalingVector;
    // `InputManager` divides by this, so a density reported as 0 is replaced by the fallback,
    // which is not scaled. At 400 DPI and a scaling vector of (0.5, 0.5) the result is 200.
    FinalDPI = m_OriginalDPI > 0.0f ? m_OriginalDPI * Scaling : FallbackDPI;
    m_ScreenSizeInch = m_FinalRes / FinalDPI * m_ScalingVector;
    m_ScreenSizeCm = m_ScreenSizeInch * CentimetresPerInch;
    if (!i_LogData)
        return;

    const auto text = [](const Vector2& i_Vector) { return fmt::format("({:.2f}, {:.2f})", i_Vector.x, i_Vector.y); };
    Log::Error("Original Resolution - {}", text(m_OriginalRes));
    Log::Error("Original DPI - {}", m_OriginalDPI);
    Log::Error("Resolution - {}", text(m_FinalRes));
    Log::Error("DPI - {}", FinalDPI);
    Log::Error("Size Inches - {}", text(m_ScreenSizeInch));
    Log::Error("Size Cm - {}", text(m_ScreenSizeCm));
    Log::Error("Scaling Vector - {}", text(m_ScalingVector));
    Log::Error("Scaling - {}", Scaling);
}

float ScreenData::ScreenDiagonalSizeInches()
{
    // Measures anew, so the stored fields are refreshed too; 3 by 4 inches gives 5.
    CalculateData(false);
    return Length(m_ScreenSizeInch);
}

/*
 * Blends the width and height ratios of a screen to the reference resolution into one canvas
 * scale.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/data/Fields.h"
#include "engine/core/data/OptionalCodec.h"
#include "engine/platform/Screen.h"

REGISTER_TYPE(CanvasScaler);

void CanvasScaler::Describe(Fields<CanvasScaler>& i_Fields)
{
    i_Fields.Add("ReferenceResolution", &CanvasScaler::m_ReferenceResolution).Add("Match", &CanvasScaler::m_Match);
}

float CanvasScaler::MatchWidthOrHeight() const
{
    return matchFor(Screen::Size());
}

float CanvasScaler::ScaleFor(const Vector2& i_PixelSize) const
{
    const Vector2 scales = SafeDivide(i_PixelSize, m_ReferenceResolution);
    // A ratio of zero would make the product below zero or infinite.
    if (scales.x <= 0.0f || scales.y <= 0.0f)
        return 1.0f;
    const float match = Math::Clamp01(matchFor(i_PixelSize));
    // With ratios 2 and 1 and a match of 0.5, the scale is about 1.41.
    return std::pow(scales.x, 1.0f - match) * std::pow(scales.y, match);
}

float CanvasScaler::matchFor(const Vector2& i_PixelSize) const
{
    const Vector2 scales = SafeDivide(i_PixelSize, m_ReferenceResolution);
    // The smaller ratio decides.
    return m_Match.value_or(scales.x <= scales.y ? 0.0f : 1.0f);
}

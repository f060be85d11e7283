#include "engine/tween/Ease.h"

#include "engine/core/math/Scalar.h"

#include <iterator>

namespace
{
float BounceIn(float i_T)
{
    // Four arcs of one parabola, each a quarter as high as the next; the last is cut at its top.
    constexpr float Tops[] = {0.125f, 0.5f, 1.25f, 2.75f};
    constexpr float HalfWidths[] = {0.125f, 0.25f, 0.5f, 1.0f};
    const float x = i_T * 2.75f;
    int arc = 0;
    while (arc < 3 && x > Tops[arc] + HalfWidths[arc])
        ++arc;
    return HalfWidths[arc] * HalfWidths[arc] - (x - Tops[arc]) * (x - Tops[arc]);
}

/// The "in" form of each family, in the enumeration's order. The other two forms are mirrored from it.
constexpr float (*Families[])(float) = {
    [](float t) { return 1.0f - std::cos(t * Math::Pi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)); },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Math::Pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    BounceIn,
};
}

float EvaluateEase(eEase i_Ease, float i_Progress)
{
    const float t = Math::Clamp01(i_Progress);
    const auto index = static_cast<std::size_t>(i_Ease) - 1;
    if (t == 0.0f || t == 1.0f || index >= std::size(Families) * 3)
        return t;

    const auto easeIn = Families[index / 3];
    switch (index % 3)
    {
    case 0:
        return easeIn(t);
    case 1:
        return 1.0f - easeIn(1.0f - t);
    default:
        return t < 0.5f ? easeIn(2.0f * t) / 2.0f : 1.0f - easeIn(2.0f - 2.0f * t) / 2.0f;
    }
}

#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"

namespace RavixSDK::Collectable
{
/// How many icons stand for an amount, and how quickly they follow each other.
struct IconStream
{
    static void Describe(Fields<IconStream>& i_Fields);

    /// At least one.
    int CountFor(int i_Amount) const;
    /// Seconds to wait after the icon of that index.
    float DelayAfter(int i_Index, int i_Count) const;

    int ItemCost = 0; ///< Coins to an icon.
    int MaxAmount = 0;
    float DelayBetween = 0.0f;
    Curve DelayCurve = Curve::Constant(1.0f); ///< Scales the delay, over the share of the icons that has left.
};

/// The ring, or part of one, over which bursting icons scatter.
struct BurstRing
{
    static void Describe(Fields<BurstRing>& i_Fields);

    Vector2 RandomPoint() const;

    float BurstRadius = 0.0f;
    float RadiusThickness = 0.0f; ///< From 0, the rim alone, to 1, the whole disc.
    bool IsLimitAngle = false;
    float AngleLimitMin = 0.0f; ///< Degrees anticlockwise from the right.
    float AngleLimitMax = 0.0f;
};
}

/*
 * Works out how many icons stand for an amount, how long to wait between them and where a bursting
 * icon goes. The count and the delay belong together: CountFor never returns less than one, so
 * DelayAfter can divide by its result.
 */
#include "shops/coins/settings/IconSpread.h"

#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"

namespace RavixSDK::Collectable
{
void IconStream::Describe(Fields<IconStream>& i_Fields)
{
    i_Fields.Add("ItemCost", &IconStream::ItemCost)
        .Add("MaxAmount", &IconStream::MaxAmount)
        .Add("DelayBetween", &IconStream::DelayBetween)
        .Add("DelayCurve", &IconStream::DelayCurve);
}

int IconStream::CountFor(int i_Amount) const
{
    // At an ItemCost of 10 and a MaxAmount of 20, an amount of 7 gives 1, 25 gives 2 and 500 gives
    // 20. An ItemCost of 0 gives 1 instead of dividing by zero.
    return std::max(ItemCost > 0 ? std::min(i_Amount / ItemCost, MaxAmount) : 0, 1);
}

float IconStream::DelayAfter(int i_Index, int i_Count) const
{
    // The casts keep the fraction that integer division would drop: index 3 of 4 reads the curve
    // at 0.75. With the index below the count, the curve is never read at 1.
    return DelayBetween * DelayCurve.Evaluate(static_cast<float>(i_Index) / static_cast<float>(i_Count));
}

void BurstRing::Describe(Fields<BurstRing>& i_Fields)
{
    i_Fields.Add("BurstRadius", &BurstRing::BurstRadius)
        .Add("RadiusThickness", &BurstRing::RadiusThickness)
        .Add("IsLimitAngle", &BurstRing::IsLimitAngle)
        .Add("AngleLimitMin", &BurstRing::AngleLimitMin)
        .Add("AngleLimitMax", &BurstRing::AngleLimitMax);
}

Vector2 BurstRing::RandomPoint() const
{
    const float degrees = IsLimitAngle ? Random::Range(AngleLimitMin, AngleLimitMax) : Random::Range(0.0f, 360.0f);
    // A BurstRadius of 100 with a RadiusThickness of 0.25 puts the point between 75 and 100 from
    // the centre.
    const float radius = Random::Range(BurstRadius * (1.0f - RadiusThickness), BurstRadius);
    return radius * Vector2(std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad));
}
}

/*
 * Holds settings for both ways of flying the icons, with SpawnMode to name one of them. The count
 * and the delays are shared through AnimData, while the motions are the same types that
 * CollectableUI turns into tweens.
 */
#pragma once

#include "shops/coins/settings/SendAnimData.h"

// The Boost.Describe macro defines the enum and also makes the names of its values available to
// code.
BOOST_DEFINE_ENUM_CLASS(eEarnObjectSpawnMode, Linear, Burst)

/// The flight of a fixed number of icons, as a record of its own.
struct EarnObjectUIAnimData
{
    struct AnimData
    {
        static void Describe(Fields<AnimData>& i_Fields);

        // Given outright, not worked out from an amount as IconStream::CountFor does.
        int CoinsNumber = 0;
        float DelayBetweenCoins = 0.0f;
        Curve DelayBetweenCoinsCurve;
    };

    struct LinearAnimData : AnimData, RavixSDK::Collectable::LinearMotion
    {
        static void Describe(Fields<LinearAnimData>& i_Fields);
    };

    struct BurstAnimData : AnimData, RavixSDK::Collectable::BurstMotion
    {
        static void Describe(Fields<BurstAnimData>& i_Fields);
    };

    static void Describe(Fields<EarnObjectUIAnimData>& i_Fields);

    eEarnObjectSpawnMode SpawnMode = eEarnObjectSpawnMode::Linear;
    LinearAnimData LinearMode;
    BurstAnimData BurstMode;
};

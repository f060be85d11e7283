#pragma once

#include "engine/core/Enum.h"
#include "framework/widgets/TweenData.h"
#include "shops/coins/settings/IconSpread.h"

namespace RavixSDK::Collectable
{
/// An icon steps aside, changes its size, and flies to the counter. Sizes are an icon's side in canvas units.
struct LinearMotion
{
    static void Describe(Fields<LinearMotion>& i_Fields);

    float InitialSizeDeltaAmount = 0.0f;
    float InitialSizeDeltaDuration = 0.0f;
    eEase InitialSizeDeltaEase = DefaultEase; ///< Eases the step aside too.
    Vector3 InitialMoveOffset = Zero;
    eEase InitialMoveEase = DefaultEase;
    float FinalSizeDeltaAmount = 0.0f;
    float FinalSizeDeltaDuration = 0.0f;
    eEase FinalSizeDeltaEase = DefaultEase;
    SelvorSDKSlim::Animation::TweenData FinalAnimData;
};

/// An icon bursts out to a random point, waits there while it changes its size, and flies to the counter.
struct BurstMotion : BurstRing
{
    static void Describe(Fields<BurstMotion>& i_Fields);

    Vector2 BurstOffSet{0.0f};
    float BurstDuration = 0.0f;
    float BurstSizeDeltaAmount = 0.0f;
    eEase BurstMoveEase = DefaultEase;
    eEase BurstSizeDeltaEase = DefaultEase;
    float WaitSizeDeltaAmount = 0.0f;
    eEase WaitSizeDeltaEase = DefaultEase;
    float WaitSizeDeltaDuration = 0.0f;
    SelvorSDKSlim::Animation::TweenData FinalAnimData;
};

/// How an amount flies from a sender to a counter.
struct SendAnimData
{
    enum class eAnimMode
    {
        Linear,
        Burst
    };
    BOOST_DESCRIBE_NESTED_ENUM(eAnimMode, Linear, Burst)

    struct BaseAnimData : IconStream
    {
        static void Describe(Fields<BaseAnimData>& i_Fields);

        int IconCount(int i_Amount) const { return IsSpecificAmount ? SendAmount : CountFor(i_Amount); }

        bool IsSpecificAmount = true; ///< Sends `SendAmount` icons, whatever the amount.
        int SendAmount = 0;
    };

    struct LinearAnimData : BaseAnimData, LinearMotion
    {
        static void Describe(Fields<LinearAnimData>& i_Fields);
    };

    struct BurstAnimData : BaseAnimData, BurstMotion
    {
        static void Describe(Fields<BurstAnimData>& i_Fields);
    };

    static void Describe(Fields<SendAnimData>& i_Fields);

    /// The settings of the chosen mode.
    const BaseAnimData& Chosen() const;

    eAnimMode AnimMode = eAnimMode::Linear;
    LinearAnimData LinearAnimMode;
    BurstAnimData BurstAnimMode;
};
}

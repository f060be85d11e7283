#pragma once

#include "sequencing/runtime/ICancellable.h"

namespace Ravix::Tracks
{
/// The playback speed of each phase; 1 is as animated.
struct StrikeSpeed
{
    float Anticipation = 0.0f;
    float Strike = 0.0f;
    float Recovery = 0.0f;
};

/// Each phase's share of the strike.
struct StrikeRatio
{
    float Anticipation = 0.0f;
    float Strike = 0.0f;
    float Recovery = 0.0f;
};

/// The length of each phase in seconds.
struct StrikeDuration
{
    /// For an animation of the given length. A phase whose speed is 0 or less takes no time.
    static StrikeDuration Of(float i_Length, const StrikeRatio& i_Ratio, const StrikeSpeed& i_Speed)
    {
        const auto lasts = [=](float i_Share, float i_Rate) {
            return i_Rate > 0.0f ? i_Length * i_Share / i_Rate : 0.0f;
        };
        return {lasts(i_Ratio.Anticipation, i_Speed.Anticipation), lasts(i_Ratio.Strike, i_Speed.Strike),
                lasts(i_Ratio.Recovery, i_Speed.Recovery)};
    }

    float Total() const { return Anticipation + Strike + Recovery; }

    float Anticipation = 0.0f;
    float Strike = 0.0f;
    float Recovery = 0.0f;
};

/// The cancel token of one run of a strike.
class CancelStrikeSequence final : public Commands::ICancellable
{
public:
    bool IsCancelled() const override { return m_IsCancelled; }
    void SetIsCancelled(bool i_IsCancelled) { m_IsCancelled = i_IsCancelled; }

private:
    bool m_IsCancelled = false;
};
}

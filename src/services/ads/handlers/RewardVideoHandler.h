/*
 * Stands between the game's offers of a rewarded video and the ad wrapper, with a timed poll
 * feeding a static event and show requests passed straight on.
 */
#pragma once

#include "services/ads/RewardVideo.h"
#include "services/ads/handlers/TAdHandler.h"

namespace RavixSDK
{
class AdRewardVideo;

/// Polls whether a rewarded video is available, for the buttons that offer one.
class RewardVideoHandler : public TAdHandler
{
public:
    static void Describe(Fields<RewardVideoHandler>& i_Fields);

    // Carries the new availability. A listener that subscribes late gets no current value from it
    // and has to ask IsRewardVideoLoaded.
    static inline StaticEvent<bool> OnRewardVideoAvailabilityChange;

    eRewardVideoCallResult ShowRewardVideo(eRewardVideoPlacements i_Placement, Callback<> i_OnSuccess,
                                           Callback<> i_OnFailed);
    bool IsRewardVideoLoaded() const;

    void Initialize() override;
    void OnUpdate() override;
    void SetRefs() override;

private:
    static constexpr float RVAvailbilityCheckTime = 2.0f;

    void showReward() { ShowRewardVideo(eRewardVideoPlacements::none, {}, {}); }

    Handle<AdRewardVideo> m_RewardVideo;
    // Starts full and runs only after initialization, so the first poll comes about 2 seconds
    // later.
    float m_RVAvailbilityTimer = RVAvailbilityCheckTime;
    bool m_RVAvailabilityState = false;
};
}

#pragma once

#include "services/ads/RewardVideo.h"
#include "services/ads/wrappers/TFullScreenAd.h"

namespace RavixSDK
{
/// The rewarded videos of the ad service.
class AdRewardVideo : public TFullScreenAd
{
public:
    // Each carries the placement, and all but the start a result.
    static inline StaticEvent<std::string_view, std::string_view> AvailabilityEvent;
    static inline StaticEvent<std::string_view> StartEvent;
    static inline StaticEvent<std::string_view, std::string_view> WatchedEvent;

    AdRewardVideo() : TFullScreenAd(6) {}

    bool IsRewardVideoAvailable() const { return IsReady() && IsSwitchedOn(); }
    eRewardVideoCallResult ShowRewardVideo(eRewardVideoPlacements i_Placement, Callback<> i_OnSuccess,
                                           Callback<> i_OnFailed);

    Event<> OnLoadCallback;
    // Those of the video that is playing; they are dropped when it ends.
    Event<> OnSuccessCallback;
    Event<> OnFailCallback;
    Event<> OnRewardVideoClose; ///< Not raised: listen to `IAdRewardVideo::OnRewardClose`.

private:
    IFullScreenAds& Service() const override { return IAdService::Get().Rewarded(); }
    const std::string& AdUnit() const override;
    bool IsSwitchedOn() const override;

    void OnLoaded(const AdInfo& i_Ad) override;
    void OnLoadFailed(const AdInfo& i_Ad) override;
    void OnDisplayFailed(const AdInfo& i_Ad) override;
    void OnReceivedReward(const AdInfo& i_Ad) override;
    void OnHidden(const AdInfo& i_Ad) override;
    void dropCallbacks();

    bool m_IsWacthedRV = false;
};
}

#pragma once

#include "services/ads/wrappers/TFullScreenAd.h"

namespace RavixSDK
{
/// The interstitials of the ad service.
class AdInterstitial : public TFullScreenAd
{
public:
    // Each carries the placement, and all but the start a result.
    static inline StaticEvent<std::string_view, std::string_view> AvailabilityEvent;
    static inline StaticEvent<std::string_view> StartEvent;
    static inline StaticEvent<std::string_view, std::string_view> WatchedEvent; ///< As soon as it is displayed.

    static std::string_view PlatformPlacementIds() { return "interstitial_android"; }

    AdInterstitial() : TFullScreenAd(4) {}

    void ShowInterstitial(std::string_view i_Placement);

private:
    IFullScreenAds& Service() const override { return IAdService::Get().Interstitial(); }
    const std::string& AdUnit() const override;
    bool IsSwitchedOn() const override;

    void OnDisplayed(const AdInfo& i_Ad) override;
};
}

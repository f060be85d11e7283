#pragma once

#include "framework/services/Singleton.h"
#include "services/ads/RewardVideo.h"

namespace RavixSDK
{
class AdsManager;
class AnalyticsEditor;
class BannerHandler;
class InterstitialHandler;
class RewardVideoHandler;
class TAdHandler;

/// Starts the ad service and drives the handlers of its three formats, which are on its children.
class AdsManagerBase : public Singleton<AdsManager>
{
public:
    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::AdsManager};

    static void Describe(Fields<AdsManagerBase>& i_Fields);
    static const AnalyticsEditor& Parameters();

    /// Once, when the consent flow has finished.
    void Initialize();
    bool IsInit() const { return m_IsInit; }

    void ShowBanner();
    void HideBanner();
    bool IsBannerVisible() const;

    bool TryShowInterstitial(std::string_view i_Placement);

    /// Success is called when the reward is earned. Failure is called when the video can't be displayed, or at once
    /// when videos are switched off. Neither is called when none is ready, or when the player closes it early.
    eRewardVideoCallResult ShowRewardVideo(eRewardVideoPlacements i_Placement, Callback<> i_OnSuccess = {},
                                           Callback<> i_OnFailed = {});
    bool IsRewardVideoLoaded() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void SetRefs() override;

    bool EnableBanner = true;
    bool EnableIntersitial = true;
    bool EnableRewardVideo = true;

private:
    void onServiceReady();
    void tellHandlers(void (TAdHandler::*i_Operation)());

    Handle<BannerHandler> m_Banner;
    Handle<InterstitialHandler> m_Interstitial;
    Handle<RewardVideoHandler> m_RewardVideo;
    bool m_ShowMediationDebugger = false;
    bool m_IsInit = false;
};

class AdsManager : public AdsManagerBase
{
};
}

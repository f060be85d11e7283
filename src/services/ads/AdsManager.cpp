/*
 * Passes ad requests and lifecycle calls on to the banner, interstitial and rewarded video
 * handlers, any of which may be missing. Initialize starts the ad service, and the service's ready
 * event then initializes the handlers. Enabling and disabling reach the handlers whether or not
 * that has happened, while frame updates wait for Initialize.
 */
#include "services/ads/AdsManager.h"

#include "engine/core/data/Fields.h"
#include "engine/services/IAdService.h"
#include "framework/settings/GameSettings.h"
#include "services/ads/handlers/BannerHandler.h"
#include "services/ads/handlers/InterstitialHandler.h"
#include "services/ads/handlers/RewardVideoHandler.h"

namespace RavixSDK
{
REGISTER_TYPE(AdsManager);

void AdsManagerBase::Describe(Fields<AdsManagerBase>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("m_Banner", &AdsManagerBase::m_Banner)
        .Add("m_Interstitial", &AdsManagerBase::m_Interstitial)
        .Add("m_RewardVideo", &AdsManagerBase::m_RewardVideo)
        .Add("EnableBanner", &AdsManagerBase::EnableBanner)
        .Add("EnableIntersitial", &AdsManagerBase::EnableIntersitial)
        .Add("EnableRewardVideo", &AdsManagerBase::EnableRewardVideo)
        .Add("m_ShowMediationDebugger", &AdsManagerBase::m_ShowMediationDebugger);
}

const AnalyticsEditor& AdsManagerBase::Parameters()
{
    return GameSettings::Instance()->Analytics;
}

void AdsManagerBase::SetRefs()
{
    // Fills only empty references, so a handler that was assigned beforehand is kept.
    if (!m_Banner)
        m_Banner = GetComponentInChildren<BannerHandler>();
    if (!m_Interstitial)
        m_Interstitial = GetComponentInChildren<InterstitialHandler>();
    if (!m_RewardVideo)
        m_RewardVideo = GetComponentInChildren<RewardVideoHandler>();
}

void AdsManagerBase::OnEnabled()
{
    tellHandlers(&TAdHandler::EnableHandler);
}

void AdsManagerBase::OnDisabled()
{
    tellHandlers(&TAdHandler::DisableHandler);
}

void AdsManagerBase::Initialize()
{
    IAdService& service = IAdService::Get();
    // Subscribed before the service starts, so that the ready event isn't missed if it is raised
    // during the call to Initialize.
    service.Initialized.Subscribe(this, &AdsManagerBase::onServiceReady);
    service.SetSdkKey(Parameters().AdsSdkKey);
    service.Initialize();
    // Tells that the start was requested, not that the service is ready; onServiceReady marks that
    // point.
    m_IsInit = true;
}

void AdsManagerBase::onServiceReady()
{
    // The handlers come first, so they have been told to initialize by the time the debugger is
    // opened.
    tellHandlers(&TAdHandler::Initialize);
    if (m_ShowMediationDebugger)
        IAdService::Get().ShowMediationDebugger();
}

void AdsManagerBase::OnFrame()
{
    if (m_IsInit)
        tellHandlers(&TAdHandler::OnUpdate);
}

// Calls one operation on the handlers in a fixed order: banner, interstitial, rewarded video. A
// call through a member pointer is still virtual, so an override such as BannerHandler::Initialize
// is the one that runs.
void AdsManagerBase::tellHandlers(void (TAdHandler::*i_Operation)())
{
    for (TAdHandler* handler : std::initializer_list<TAdHandler*>{m_Banner, m_Interstitial, m_RewardVideo})
        if (handler)
            (handler->*i_Operation)();
}

void AdsManagerBase::ShowBanner()
{
    if (m_Banner)
        m_Banner->ShowBanner();
}

void AdsManagerBase::HideBanner()
{
    if (m_Banner)
        m_Banner->HideBanner();
}

bool AdsManagerBase::IsBannerVisible() const
{
    return m_Banner && m_Banner->IsBannerVisible();
}

bool AdsManagerBase::TryShowInterstitial(std::string_view i_Placement)
{
    return m_Interstitial && m_Interstitial->TryShowInterstitial(i_Placement);
}

eRewardVideoCallResult AdsManagerBase::ShowRewardVideo(eRewardVideoPlacements i_Placement, Callback<> i_OnSuccess,
                                                       Callback<> i_OnFailed)
{
    // Without a handler both callbacks are dropped uncalled, so the caller can learn of it only
    // from the result.
    if (!m_RewardVideo)
        return eRewardVideoCallResult::RewardVideoIsNotAvailable;
    return m_RewardVideo->ShowRewardVideo(i_Placement, std::move(i_OnSuccess), std::move(i_OnFailed));
}

bool AdsManagerBase::IsRewardVideoLoaded() const
{
    return m_RewardVideo && m_RewardVideo->IsRewardVideoLoaded();
}
}

/*
 * Drives one bottom-centre banner through the ad service, using the ad unit from the ads manager's
 * parameters. Initialize creates it once, ShowBanner and HideBanner switch its visibility, and
 * DestroyBanner returns to the state before creation. Showing, hiding and destroying each raise a
 * static event after the service call and the flag change.
 */
#include "services/ads/wrappers/AdBanner.h"

#include "engine/core/data/Fields.h"
#include "engine/services/IAdService.h"
#include "framework/settings/AnalyticsEditor.h"
#include "services/ads/AdsManager.h"
#include "services/network/NetworkManager.h"

namespace RavixSDK
{
REGISTER_TYPE(AdBanner);

namespace
{
bool IsSwitchedOn()
{
    return AdsManager::Instance()->EnableBanner;
}

const std::string& AdUnit()
{
    return AdsManager::Parameters().BannerAdUnitID();
}
}

void AdBanner::Initialize()
{
    // The flag keeps a repeated call from destroying and recreating a banner that may be on
    // screen.
    if (m_IsBannerRequested || !IsSwitchedOn())
        return;
    m_IsBannerRequested = true;
    IBannerAds& banner = IAdService::Get().Banner();
    banner.Destroy(AdUnit());
    banner.SetLocalExtraParameter(AdUnit(), "ad_refresh_seconds", "10");
    banner.SetExtraParameter(AdUnit(), "ad_refresh_seconds", "10");
    banner.Create(AdUnit(), eBannerPosition::BottomCenter);
    banner.SetBackgroundColor(AdUnit(), Color::White);
    banner.SetPlacement(AdUnit(), "main");
}

void AdBanner::ShowBanner()
{
    if (!IsSwitchedOn())
        return;
    if (!NetworkManager::IsConnected())
    {
        // Goes through HideBanner, so OnBannerHidden is raised even if the banner was not visible.
        HideBanner();
        return;
    }
    IAdService::Get().Banner().Show(AdUnit());
    m_IsBannerVisible = true;
    IAdBanner::OnBannerShown.Raise();
}

void AdBanner::HideBanner()
{
    if (!IsSwitchedOn())
        return;
    IAdService::Get().Banner().Hide(AdUnit());
    m_IsBannerVisible = false;
    IAdBanner::OnBannerHidden.Raise();
}

void AdBanner::DestroyBanner()
{
    if (!IsSwitchedOn())
        return;
    IAdService::Get().Banner().Destroy(AdUnit());
    // Clearing the request flag as well lets a later Initialize create the banner again.
    m_IsBannerRequested = m_IsBannerVisible = false;
    IAdBanner::OnBannerDestroyed.Raise();
}
}

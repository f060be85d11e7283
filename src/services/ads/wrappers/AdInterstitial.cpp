/*
 * Shows an interstitial if one is loaded and reports each step through static events: availability
 * first, then the start, then the watched result once the service says the ad is displayed.
 */
#include "services/ads/wrappers/AdInterstitial.h"

#include "engine/core/data/Fields.h"
#include "framework/settings/AnalyticsEditor.h"
#include "services/ads/AdsManager.h"

namespace RavixSDK
{
REGISTER_TYPE(AdInterstitial);

const std::string& AdInterstitial::AdUnit() const
{
    return AdsManager::Parameters().InterstitialsAdUnitID();
}

bool AdInterstitial::IsSwitchedOn() const
{
    return AdsManager::Instance()->EnableIntersitial;
}

void AdInterstitial::ShowInterstitial(std::string_view i_Placement)
{
    if (!IsSwitchedOn())
        return;
    m_IsClicked = false;
    const bool isReady = IsReady();
    // Raised before the readiness check, so that a missing ad is reported too.
    AvailabilityEvent.Raise(i_Placement, AvailabilityResult(isReady));
    if (!isReady)
        return;
    // Keeps a copy of the text, because OnDisplayed needs it after this call has returned.
    m_CurrentPlacement = i_Placement;
    StartEvent.Raise(i_Placement);
    Service().Show(AdUnit());
}

void AdInterstitial::OnDisplayed(const AdInfo&)
{
    WatchedEvent.Raise(m_CurrentPlacement, WatchedResult());
}
}

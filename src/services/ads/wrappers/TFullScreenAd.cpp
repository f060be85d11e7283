/*
 * Links a full-screen ad format to the ad service while the component is enabled, and schedules
 * another load when one fails. Subclasses supply the service, the ad unit and the switch, and
 * override the notices they care about.
 */
#include "services/ads/wrappers/TFullScreenAd.h"

namespace RavixSDK
{
void TFullScreenAd::Initialize()
{
    if (IsSwitchedOn())
        Load();
}

void TFullScreenAd::OnEnabled()
{
    IFullScreenAds& ads = Service();
    // Pointers to virtual members dispatch at the call, so a subclass's override receives the
    // notice.
    ads.Loaded.Subscribe(this, &TFullScreenAd::OnLoaded);
    ads.LoadFailed.Subscribe(this, &TFullScreenAd::OnLoadFailed);
    ads.Displayed.Subscribe(this, &TFullScreenAd::OnDisplayed);
    ads.DisplayFailed.Subscribe(this, &TFullScreenAd::OnDisplayFailed);
    ads.Clicked.Subscribe(this, [this](const AdInfo&) { m_IsClicked = true; });
    ads.ReceivedReward.Subscribe(this, &TFullScreenAd::OnReceivedReward);
    ads.Hidden.Subscribe(this, &TFullScreenAd::OnHidden);
}

void TFullScreenAd::OnDisabled()
{
    IFullScreenAds& ads = Service();
    // Removal goes by subscriber, which also covers the lambda on Clicked.
    for (auto* notice : {&ads.Loaded, &ads.LoadFailed, &ads.Displayed, &ads.DisplayFailed, &ads.Clicked,
                         &ads.ReceivedReward, &ads.Hidden})
        notice->UnsubscribeAll(this);
}

void TFullScreenAd::OnLoaded(const AdInfo&)
{
    m_RetryAttempts = 0;
}

void TFullScreenAd::OnLoadFailed(const AdInfo&)
{
    // Counts up before the shift, so a limit of 4 gives delays of 2, 4, 8, 16 and then 16 seconds
    // again; a limit of 6 ends at 64.
    m_RetryAttempts = std::min(m_RetryAttempts + 1, m_MostDoublings);
    CallLater(static_cast<float>(1 << m_RetryAttempts), &TFullScreenAd::Load);
}
}

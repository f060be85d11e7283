#pragma once

#include "services/ads/handlers/TAdHandler.h"

namespace RavixSDK
{
class AdBanner;

/// Shows the banner once, shortly after the ad service is ready.
class BannerHandler : public TAdHandler
{
public:
    static void Describe(Fields<BannerHandler>& i_Fields);

    void ShowBanner();
    void HideBanner();
    bool IsBannerVisible() const;

    void Initialize() override;
    void SetRefs() override;

private:
    void delayedStart();

    Handle<AdBanner> m_Banner;
    bool m_AutoShowBanner = true;
    float m_BannerDelayStart = 1.0f;
};
}

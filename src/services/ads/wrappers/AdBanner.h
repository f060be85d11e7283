#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace RavixSDK
{
struct IAdBanner
{
    static inline StaticEvent<> OnBannerShown;
    static inline StaticEvent<> OnBannerHidden;
    static inline StaticEvent<> OnBannerDestroyed;
};

/// The banner of the ad service. Every operation does nothing while banners are switched off.
class AdBanner : public Component
{
public:
    static std::string_view PlatformPlacementIds() { return "banner_android"; }

    /// Creates the banner, hidden, unless that is done already.
    void Initialize();
    /// Offline, it hides the banner instead.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsBannerVisible() const { return m_IsBannerVisible; }

private:
    bool m_IsBannerRequested = false;
    bool m_IsBannerVisible = false;
};
}

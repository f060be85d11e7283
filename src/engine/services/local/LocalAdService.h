#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Routine.h"
#include "engine/scene/World.h"
#include "engine/services/local/LocalBannerAds.h"
#include "engine/services/local/LocalFullScreenAds.h"

enum class eAdBehaviour
{
    Ready,
    Unavailable, ///< Nothing is ready, and loads fail.
    Fail,        ///< Ads load, and then fail to display.
    Cancel       ///< Ads close early, as if the player had closed them.
};

/// Shows the game's own house ads, from the templates in content/ads/.
class LocalAdService final : public System, public Tracked, public IAdService
{
public:
    void SetSdkKey(const std::string&) override {}
    void SetHasUserConsent(bool i_HasConsent) override { m_HasUserConsent = i_HasConsent; }
    void SetDoNotSell(bool i_DoNotSell) override { m_DoNotSell = i_DoNotSell; }
    void Initialize() override;
    /// Logs the provider's state.
    void ShowMediationDebugger() override;

    IBannerAds& Banner() override { return m_Banner; }
    IFullScreenAds& Interstitial() override { return m_Interstitial; }
    IFullScreenAds& Rewarded() override { return m_Rewarded; }

    float AdaptiveBannerHeight() const override;
    float ScreenDensity() const override;

    bool HasUserConsent() const { return m_HasUserConsent; }
    bool CanServe() const;
    bool IsShowingAd() const { return m_Interstitial.IsShowing() || m_Rewarded.IsShowing(); }

    eAdBehaviour Behaviour = eAdBehaviour::Ready;

private:
    LocalBannerAds m_Banner;
    LocalFullScreenAds m_Interstitial{*this, "ads/Interstitial.json", false};
    LocalFullScreenAds m_Rewarded{*this, "ads/RewardedVideo.json", true};
    bool m_IsInitialized = false;
    bool m_HasUserConsent = false;
    bool m_DoNotSell = false;
};

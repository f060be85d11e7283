#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Color.h"

#include <string>

struct AdInfo
{
    std::string AdUnitId;
    std::string Placement; ///< As given to `Show`.
};

/// Interstitials, or rewarded videos. Each load and each show is answered by notices in later frames.
class IFullScreenAds
{
public:
    using Notice = Event<const AdInfo&>;

    virtual void Load(const std::string& i_AdUnitId) = 0;
    virtual bool IsReady(const std::string& i_AdUnitId) const = 0;
    /// Uses up the loaded ad.
    virtual void Show(const std::string& i_AdUnitId, const std::string& i_Placement = {}) = 0;

    Notice Loaded;
    Notice LoadFailed;
    Notice Displayed;
    Notice DisplayFailed;
    Notice Clicked;
    Notice ReceivedReward; ///< Only from a rewarded video, and before it is hidden.
    Notice Hidden;

protected:
    ~IFullScreenAds() = default;
};

enum class eBannerPosition
{
    BottomCenter,
    TopCenter
};

class IBannerAds
{
public:
    /// It starts hidden.
    virtual void Create(const std::string& i_AdUnitId, eBannerPosition i_Position) = 0;
    virtual void Destroy(const std::string& i_AdUnitId) = 0;
    virtual void Show(const std::string& i_AdUnitId) = 0;
    virtual void Hide(const std::string& i_AdUnitId) = 0;
    virtual void SetBackgroundColor(const std::string& i_AdUnitId, const Color& i_Color) = 0;

    // Hints for the ad networks, which a provider is free to ignore.
    virtual void SetPlacement(const std::string& /*i_AdUnitId*/, std::string_view /*i_Placement*/) {}
    virtual void SetExtraParameter(const std::string& /*i_AdUnitId*/, std::string_view /*i_Key*/,
                                   std::string_view /*i_Value*/)
    {
    }
    virtual void SetLocalExtraParameter(const std::string& /*i_AdUnitId*/, std::string_view /*i_Key*/,
                                        std::string_view /*i_Value*/)
    {
    }

protected:
    ~IBannerAds() = default;
};

/// The ad-mediation service.
class IAdService
{
public:
    static IAdService& Get();

    virtual void SetSdkKey(const std::string& i_Key) = 0;
    virtual void SetHasUserConsent(bool i_HasConsent) = 0;
    virtual void SetDoNotSell(bool i_DoNotSell) = 0;
    /// `Initialized` follows in a later frame.
    virtual void Initialize() = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual IBannerAds& Banner() = 0;
    virtual IFullScreenAds& Interstitial() = 0;
    virtual IFullScreenAds& Rewarded() = 0;

    /// Of a banner as wide as the screen, in density-independent units.
    virtual float AdaptiveBannerHeight() const = 0;
    /// Pixels to such a unit.
    virtual float ScreenDensity() const = 0;

    Event<> Initialized;

protected:
    ~IAdService() = default;
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/services/IAdService.h"

namespace RavixSDK
{
/// What the wrappers of interstitials and of rewarded videos share: they keep one ad loaded, or one load under way,
/// and retry a failed load after a delay that doubles up to a limit.
class TFullScreenAd : public Component
{
public:
    /// Asks for the first ad, if the format is switched on.
    void Initialize();

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// The longest delay is 2 to this power, in seconds.
    explicit TFullScreenAd(int i_MostDoublings) : m_MostDoublings(i_MostDoublings) {}

    virtual IFullScreenAds& Service() const = 0;
    virtual const std::string& AdUnit() const = 0;
    virtual bool IsSwitchedOn() const = 0;

    virtual void OnLoaded(const AdInfo& i_Ad);
    virtual void OnLoadFailed(const AdInfo& i_Ad);
    virtual void OnDisplayed(const AdInfo&) {}
    virtual void OnDisplayFailed(const AdInfo&) { Load(); }
    virtual void OnReceivedReward(const AdInfo&) {}
    virtual void OnHidden(const AdInfo&) { Load(); }

    void Load() { Service().Load(AdUnit()); }
    bool IsReady() const { return Service().IsReady(AdUnit()); }

    // The results that analytics hears.
    static std::string_view AvailabilityResult(bool i_IsReady) { return i_IsReady ? "success" : "not_available"; }
    std::string_view WatchedResult() const { return m_IsClicked ? "Clicked" : "Watched"; }

    std::string m_CurrentPlacement; ///< Of the ad that was started last.
    bool m_IsClicked = false;

private:
    int m_MostDoublings;
    int m_RetryAttempts = 0;
};
}

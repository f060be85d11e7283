#pragma once

#include "engine/core/Object.h"
#include "framework/settings/TGameSettingsEditor.h"

#include <array>

namespace RavixSDK
{
/// The ids of the outside services, and the rules for ads. None of the ids or keys is ever logged.
class AnalyticsEditor : public TGameSettingsEditor
{
public:
    struct PresetKey
    {
        std::string_view Label;
        std::string Value;
    };

    static void Describe(Fields<AnalyticsEditor>& i_Fields);

    /// The keys of the two ad accounts.
    static std::array<PresetKey, 2> AdsSdkKeys();

    const std::string& BannerAdUnitID() const;
    const std::string& InterstitialsAdUnitID() const;
    const std::string& RewardedAdUnitID() const;

    std::string AttributionSdkId;
    std::string EventAnalyticsSdkId;
    std::string SocialSdkId;
    std::string AdsSdkKey = AdsSdkKeys().front().Value;
    int IntersitialMinLevel = 2;  ///< No interstitial shows at or below this level.
    int IntersitialCoolDown = 30; ///< Seconds without interstitials after one was shown.
    int RewardVideoCoolDown = 30; ///< The same after a rewarded video that was watched to its end.

private:
    void setAdsSdkKeyOnManifest();

    std::string m_BannerAdUnitID_Android;
    std::string m_IntersititialAdUnitID_Android;
    std::string m_RewardedAdUnitID_Android;
    std::string m_BannerAdUnitID_IOS;
    std::string m_IntersititialAdUnitID_IOS;
    std::string m_RewardedAdUnitID_IOS;
};
}

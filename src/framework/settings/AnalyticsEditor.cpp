#include "framework/settings/AnalyticsEditor.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Device.h"
#include "framework/settings/SDKUtils.h"

namespace RavixSDK
{
namespace
{
const std::string& ForPlatform(const std::string& i_Android, const std::string& i_Other)
{
    return Device::OperatingSystem().starts_with("Android") ? i_Android : i_Other;
}
}

void AnalyticsEditor::Describe(Fields<AnalyticsEditor>& i_Fields)
{
    using Self = AnalyticsEditor;
    i_Fields.Add("AttributionSdkId", &Self::AttributionSdkId)
        .Add("EventAnalyticsSdkId", &Self::EventAnalyticsSdkId)
        .Add("SocialSdkId", &Self::SocialSdkId)
        .Add("m_BannerAdUnitID_Android", &Self::m_BannerAdUnitID_Android)
        .Add("m_IntersititialAdUnitID_Android", &Self::m_IntersititialAdUnitID_Android)
        .Add("m_RewardedAdUnitID_Android", &Self::m_RewardedAdUnitID_Android)
        .Add("m_BannerAdUnitID_IOS", &Self::m_BannerAdUnitID_IOS)
        .Add("m_IntersititialAdUnitID_IOS", &Self::m_IntersititialAdUnitID_IOS)
        .Add("m_RewardedAdUnitID_IOS", &Self::m_RewardedAdUnitID_IOS)
        .Add("IntersitialMinLevel", &Self::IntersitialMinLevel)
        .Add("IntersitialCoolDown", &Self::IntersitialCoolDown)
        .Add("RewardVideoCoolDown", &Self::RewardVideoCoolDown)
        .Action("setAdsSdkKeyOnManifest", &Self::setAdsSdkKeyOnManifest);
}

std::array<AnalyticsEditor::PresetKey, 2> AnalyticsEditor::AdsSdkKeys()
{
    return {{{"Main account", secret("RAVIX_ADS_SDK_KEY")}, {"Second account", secret("RAVIX_ADS_SDK_KEY_2")}}};
}

const std::string& AnalyticsEditor::BannerAdUnitID() const
{
    return ForPlatform(m_BannerAdUnitID_Android, m_BannerAdUnitID_IOS);
}

const std::string& AnalyticsEditor::InterstitialsAdUnitID() const
{
    return ForPlatform(m_IntersititialAdUnitID_Android, m_IntersititialAdUnitID_IOS);
}

const std::string& AnalyticsEditor::RewardedAdUnitID() const
{
    return ForPlatform(m_RewardedAdUnitID_Android, m_RewardedAdUnitID_IOS);
}

void AnalyticsEditor::setAdsSdkKeyOnManifest()
{
    SDKUtils::SaveAndroidManifestData(AdsSdkKey, "android:name='ads.sdk.key'", "android:value");
}
}

#include "menus/safearea/SafeArea.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/services/IAdService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/loop/GameManagerBase.h"
#include "services/ads/AdsManager.h"
#include "services/ads/wrappers/AdBanner.h"

using namespace RavixSDK;

REGISTER_TYPE(SafeArea);

namespace
{
constexpr float BannerRecheckDelay = 0.1f;

constexpr Rect Share(const Rect& i_Pixels, const Vector2Int& i_Screen)
{
    const auto width = float(i_Screen.x);
    const auto height = float(i_Screen.y);
    return {i_Pixels.x / width, i_Pixels.y / height, i_Pixels.width / width, i_Pixels.height / height};
}

// By version, then by orientation.
constexpr Rect SmallLandscape = Share({132, 63, 2172, 1062}, SafeArea::IphoneXLand);
constexpr Rect SmallTables[2][2] = {{Share({0, 102, 1125, 2202}, SafeArea::IphoneX), SmallLandscape},
                                    {Share({0, 157, 1125, 2202}, SafeArea::IphoneX), SmallLandscape}};
constexpr Rect LargeLandscape = Share({132, 63, 2424, 1179}, SafeArea::IphoneXsMaxLand);
constexpr Rect LargeTables[2][2] = {{Share({0, 102, 1242, 2454}, SafeArea::IphoneXsMax), LargeLandscape},
                                    {Share({0, 157, 1242, 2454}, SafeArea::IphoneXsMax), LargeLandscape}};
}

void SafeArea::LandscapeModeData::Describe(Fields<LandscapeModeData>& i_Fields)
{
    i_Fields.Add("IsWork", &LandscapeModeData::IsWork)
        .Add("ConformX", &LandscapeModeData::ConformX)
        .Add("ConformY", &LandscapeModeData::ConformY);
}

void SafeArea::Describe(Fields<SafeArea>& i_Fields)
{
    i_Fields.Add("Version", &SafeArea::Version)
        .Add("ConformX", &SafeArea::ConformX)
        .Add("ConformY", &SafeArea::ConformY)
        .Add("OnlyTop", &SafeArea::OnlyTop)
        .Add("m_SafeAreaType", &SafeArea::m_SafeAreaType)
        .Add("m_IsBannerOffset", &SafeArea::m_IsBannerOffset)
        .Add("m_LandscapeMode", &SafeArea::m_LandscapeMode)
        .Add("m_RootCanvas", &SafeArea::m_RootCanvas)
        .Action("SimulateDevice", &SafeArea::SimulateDevice);
}

void SafeArea::OnEditorValidate()
{
    if (std::exchange(OnlyTop, false))
    {
        m_SafeAreaType = eSafeAreaType::OnlyTop;
        onSafeAreaTypeChanged();
    }
    m_RootCanvas = GetComponentInParent<Canvas>();
}

void SafeArea::OnCreated()
{
    Panel = RectTransform::Of(*this);
    if (!Panel)
    {
        Log::Error("Cannot apply the safe area: {} has no UI rectangle", Name());
        Destroy(GetSceneObject());
        return;
    }
    Refresh();
    if (Version == eSafeAreaVersion::Version1)
        Log::Warning(
            "Current Safe Area version is deprecated. Be sure if this is the correct version for this project.");
}

void SafeArea::OnEnabled()
{
    GameManagerBase::OnScreenChanged.Subscribe(this, &SafeArea::onScreenChanged);
    IAdBanner::OnBannerShown.Subscribe(this, &SafeArea::onBannerVisibilityChanged);
    IAdBanner::OnBannerHidden.Subscribe(this, &SafeArea::onBannerVisibilityChanged);
    onBannerVisibilityChanged();
}

void SafeArea::OnDisabled()
{
    GameManagerBase::OnScreenChanged.Unsubscribe(this, &SafeArea::onScreenChanged);
    IAdBanner::OnBannerShown.Unsubscribe(this, &SafeArea::onBannerVisibilityChanged);
    IAdBanner::OnBannerHidden.Unsubscribe(this, &SafeArea::onBannerVisibilityChanged);
}

void SafeArea::Refresh()
{
    const Rect area = GetSafeArea();
    if (area == LastSafeArea)
        return;
    ApplySafeArea(area);
    CallLater(BannerRecheckDelay, &SafeArea::onBannerVisibilityChanged);
}

Rect SafeArea::GetSafeArea() const
{
    if (!World::Options().IsEditing || *Sim == SimDevice::None)
        return Screen::SafeArea();
    const std::span<const Rect> table = *Sim == SimDevice::iPhoneX ? NSA_IPhoneX() : NSA_IphoneXSMax();
    if (table.empty())
        return Screen::SafeArea();
    const Vector2 screen = Screen::Size();
    const Rect& share = table[screen.x < screen.y ? 0 : 1];
    return Rect::FromMinSize(share.Min() * screen, share.Size() * screen);
}

void SafeArea::ApplySafeArea(Rect i_Area)
{
    bool keepsSides = m_LandscapeMode.ConformX;
    bool keepsBottom = m_LandscapeMode.ConformY;
    bool keepsTop = m_LandscapeMode.ConformY;
    if (i_Area.width <= i_Area.height || !m_LandscapeMode.IsWork)
    {
        LastSafeArea = i_Area;
        const bool keepsBoth = m_SafeAreaType == eSafeAreaType::TopAndBottom;
        keepsSides = ConformX;
        keepsBottom = ConformY && (keepsBoth || m_SafeAreaType == eSafeAreaType::OnlyBottom);
        keepsTop = ConformY && (keepsBoth || m_SafeAreaType == eSafeAreaType::OnlyTop);
    }

    const Vector2 screen = Screen::Size();
    if (!Panel || screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    const Vector2 min = i_Area.Min() / screen;
    const Vector2 max = i_Area.Max() / screen;
    Panel->SetAnchors({{keepsSides ? min.x : 0.0f, keepsBottom ? min.y : 0.0f},
                       {keepsSides ? max.x : 1.0f, keepsTop ? max.y : 1.0f}});
}

std::span<const Rect> SafeArea::NSA_IPhoneX() const
{
    return ofVersion(SmallTables);
}

std::span<const Rect> SafeArea::NSA_IphoneXSMax() const
{
    return ofVersion(LargeTables);
}

void SafeArea::SimulateDevice()
{
    *Sim = SimDevice((size_t(*Sim) + 1) % Enumerators<SimDevice>.size());
    Log::Info("SafeArea: {}", EnumName(*Sim));
}

std::string SafeArea::CurrentSimulateDevice()
{
    return fmt::format("Simulate Device: {}", EnumName(*Sim));
}

std::span<const Rect> SafeArea::ofVersion(const Rect (&i_Tables)[2][2]) const
{
    if (size_t(Version) < std::size(i_Tables))
        return i_Tables[size_t(Version)];
    Log::Error("Didn't find correct Safe Area version.");
    return {};
}

void SafeArea::onScreenChanged(int i_Width, int i_Height)
{
    const Vector2Int size(i_Width, i_Height);
    if (size == IphoneX || size == IphoneXLand)
        *Sim = SimDevice::iPhoneX;
    else if (size == IphoneXsMax || size == IphoneXsMaxLand || size == IphoneXR || size == IphoneXRLand)
        *Sim = SimDevice::iPhoneXsMax;
    else
        *Sim = SimDevice::None;
}

void SafeArea::onBannerVisibilityChanged()
{
    if (!World::Options().IsEditing)
        adjustBannerArea(!AdsManager::IsInstanceNull() && AdsManager::Instance()->IsBannerVisible());
}

void SafeArea::adjustBannerArea(bool i_IsBannerVisible)
{
    if (!Panel)
        return;
    float height = 0.0f;
    if (m_IsBannerOffset && i_IsBannerVisible)
    {
        const IAdService& ads = IAdService::Get();
        height = ads.AdaptiveBannerHeight() * ads.ScreenDensity() / (m_RootCanvas ? m_RootCanvas->ScaleFactor() : 1.0f);
    }
    Panel->SetOffsetMin({Panel->OffsetMin().x, height});
}

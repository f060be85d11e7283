/*
 * Turns the safe area into a panel's anchors and then fits the panel into what they leave. The
 * area comes from the platform or, while editing, from a table for a simulated device. Anchors are
 * fractions of the screen, while the fit works in canvas units and adds the banner and the
 * shrinking. Banner events redo the fit, and so does a late-frame check that compares the current
 * inputs with those of the last fit.
 */
#include "menus/safearea/SafeArea.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/services/IAdService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/loop/GameManagerBase.h"
#include "services/ads/AdsManager.h"
#include "services/ads/wrappers/AdBanner.h"

using namespace RavixSDK;

REGISTER_TYPE(SafeArea);

namespace
{
constexpr float BannerRecheckDelay = 0.1f;
/// A layout is made to hold on the shortest of its reference's shapes under a banner and a notch: in this share of
/// the reference's height. A shorter panel is shrunk whole, so that all of it stays in view and within reach.
constexpr float ShortestLayout = 0.9f;

// Turns pixels on a reference screen into fractions, so that a table also serves screens of the
// same shape but another size.
constexpr Rect Share(const Rect& i_Pixels, const Vector2Int& i_Screen)
{
    const auto width = float(i_Screen.x);
    const auto height = float(i_Screen.y);
    return {i_Pixels.x / width, i_Pixels.y / height, i_Pixels.width / width, i_Pixels.height / height};
}

// By version, then by orientation.
constexpr Rect SmallLandscape = Share({132, 63, 2172, 1062}, SafeArea::IphoneXLand);
// The rows differ in portrait. On the height of 2436, the first leaves 102 pixels free at the
// bottom and 2436 - 102 - 2202 = 132 at the top; the second leaves 157 and 77.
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
    // The old flag is cleared as it is read, so a later validation does not overwrite a type
    // chosen since then.
    if (std::exchange(OnlyTop, false))
    {
        m_SafeAreaType = eSafeAreaType::OnlyTop;
        // Forgets the last area, so that the next Refresh does not take an unchanged area for one
        // already applied.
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
    // The events tell of changes only, so a banner that is already showing has to be asked for
    // here.
    onBannerVisibilityChanged();
}

void SafeArea::OnLateFrame()
{
    // The canvas's scale follows the screen's shape, and the banner's height its density.
    if (!World::Options().IsEditing && m_FittedTo != fitInputs())
        fitPanel();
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
    // Compares the raw area alone: a change to the Conform settings does not get past this test by
    // itself.
    if (area == LastSafeArea)
        return;
    ApplySafeArea(area);
    // Asks for the banner once more shortly afterwards, which also picks up an ads manager that
    // did not exist yet at creation.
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
    // Row entry 0 is portrait and 1 is landscape; a square screen takes the landscape entry.
    const Rect& share = table[screen.x < screen.y ? 0 : 1];
    // The shares are scaled by the current screen, so a view at half the device's resolution gets
    // insets of half the size.
    return Rect::FromMinSize(share.Min() * screen, share.Size() * screen);
}

void SafeArea::ApplySafeArea(Rect i_Area)
{
    bool keepsSides = m_LandscapeMode.ConformX;
    bool keepsBottom = m_LandscapeMode.ConformY;
    bool keepsTop = m_LandscapeMode.ConformY;
    // The screen's shape tells a landscape one, since a deep notch can leave a portrait screen a wide safe area.
    const Vector2 screen = Screen::Size();
    // Portrait and square screens follow the general settings, as does a landscape one whose own
    // rules are switched off. The landscape rules have a single switch for top and bottom.
    if (screen.x <= screen.y || !m_LandscapeMode.IsWork)
    {
        LastSafeArea = i_Area;
        const bool keepsBoth = m_SafeAreaType == eSafeAreaType::TopAndBottom;
        keepsSides = ConformX;
        keepsBottom = ConformY && (keepsBoth || m_SafeAreaType == eSafeAreaType::OnlyBottom);
        keepsTop = ConformY && (keepsBoth || m_SafeAreaType == eSafeAreaType::OnlyTop);
    }

    // A screen without a size would make the divisions below meaningless.
    if (!Panel || screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    const Vector2 min = i_Area.Min() / screen;
    const Vector2 max = i_Area.Max() / screen;
    // An edge that is not kept goes to the screen's border. For an area from 102 to 2304 on a
    // height of 2436, keeping just the top gives vertical anchors from 0 to about 0.946.
    Panel->SetAnchors({{keepsSides ? min.x : 0.0f, keepsBottom ? min.y : 0.0f},
                       {keepsSides ? max.x : 1.0f, keepsTop ? max.y : 1.0f}});
    // Needed here because fitInputs does not include the anchors, so the late-frame check would
    // not notice that they have changed.
    fitPanel();
}

std::span<const Rect> SafeArea::NSA_IPhoneX() const
{
    return ofVersion(SmallTables);
}

std::span<const Rect> SafeArea::NSA_IphoneXSMax() const
{
    return ofVersion(LargeTables);
}

// Wraps around after the last device: from index 2, (2 + 1) % 3 leads back to None.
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
    // The version indexes the table directly, so the order of the enumerators has to match that of
    // the rows. An unknown value yields an empty span, for which GetSafeArea falls back on the
    // platform's area.
    if (size_t(Version) < std::size(i_Tables))
        return i_Tables[size_t(Version)];
    Log::Error("Didn't find correct Safe Area version.");
    return {};
}

// Matches exact resolutions. The XR sizes share the XsMax entry because 828 x 1792 and 1242 x 2688
// have the same proportions and the tables hold fractions. Any other size ends the simulation.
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
    // Both banner events lead here, and the ads manager is asked for the present state. A manager
    // that does not exist counts as no banner.
    if (!World::Options().IsEditing)
        adjustBannerArea(!AdsManager::IsInstanceNull() && AdsManager::Instance()->IsBannerVisible());
}

void SafeArea::adjustBannerArea(bool i_IsBannerVisible)
{
    m_IsAboveBanner = m_IsBannerOffset && i_IsBannerVisible;
    fitPanel();
}

Vector4 SafeArea::fitInputs() const
{
    const Canvas* canvas = Panel ? Panel->RootCanvas() : nullptr;
    float banner = 0.0f;
    // The banner's height is multiplied by the density to give pixels, the unit of the screen size
    // beside it.
    if (m_IsAboveBanner)
        banner = IAdService::Get().AdaptiveBannerHeight() * IAdService::Get().ScreenDensity();
    // A scale of zero stands for a missing canvas, and fitPanel then leaves the layout alone.
    return {Screen::Size(), canvas ? canvas->ScaleFactor() : 0.0f, banner};
}

void SafeArea::fitPanel()
{
    if (!Panel)
        return;
    const Canvas* canvas = Panel->RootCanvas();
    const auto* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    // Recorded before the early return below, so a panel that cannot be fitted is not tried again
    // each frame, but only when an input changes.
    m_FittedTo = fitInputs();
    const float pixelsPerUnit = m_FittedTo.z;
    if (!scaler || pixelsPerUnit <= 0.0f)
        return;

    // In the canvas's units, over the full screen that the panel's parent covers.
    const Vector2 screen = Screen::Size() / pixelsPerUnit;
    const Anchors anchors = Panel->GetAnchors();
    const Vector2 low = anchors.Min * screen;
    const Vector2 high = anchors.Max * screen;
    // The banner is measured from the anchored bottom edge, on top of any inset there. A banner of
    // 150 pixels at 1.5 pixels per unit raises the edge by 100 units.
    const Vector2 bottomLeft(low.x, low.y + m_FittedTo.w / pixelsPerUnit);
    // If the banner reaches above the top edge, the area becomes empty instead of getting a
    // negative height.
    const Rect area = Rect::FromMinMax(bottomLeft, {high.x, std::max(high.y, bottomLeft.y)});
    const float needed = ShortestLayout * scaler->ReferenceResolution().y;
    // With a reference height of 1920, 1728 units are needed. An area of 1296 gives a scale of
    // 0.75, and one of 1728 or more stays at 1. The minimum of one unit keeps the scale above zero
    // for the division that follows.
    const float scale = area.height >= needed ? 1.0f : std::max(area.height, 1.0f) / needed;

    // The panel is laid out larger by the inverse of the scale, so that it fills the area once
    // shrunk: at 0.75, a height of 1296 is laid out as 1728.
    const Vector2 half = area.Size() / (2.0f * scale);
    // Scaling happens around the pivot, so it has to be the centre for the shrunk panel to stay on
    // the area's centre.
    Panel->SetPivot(Vector2(0.5f));
    // Offsets count from the anchors, hence the subtraction of low and high. With no banner and a
    // scale of 1 they come out as zero.
    Panel->SetOffsets(area.Center() - half - low, area.Center() + half - high);
    Panel->SetLocalScale({scale, scale, 1.0f});
}

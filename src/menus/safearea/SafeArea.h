#pragma once

#include "engine/core/Enum.h"
#include "engine/core/WorldLocal.h"
#include "engine/core/math/Rect.h"
#include "engine/scene/Component.h"

#include <span>

class Canvas;
class RectTransform;

/// The vertical insets that a panel respects.
BOOST_DEFINE_ENUM_CLASS(eSafeAreaType, None, OnlyTop, OnlyBottom, TopAndBottom)
/// Picks the tables of the simulated devices.
BOOST_DEFINE_ENUM_CLASS(eSafeAreaVersion, Version1, Version2)

/// Fits a full-screen panel to the part of the screen that no notch covers, once, and keeps it above the banner. A
/// panel left shorter than its layout needs is shrunk whole to fit, again whenever the screen, the canvas's scale or
/// the banner's height changes.
class SafeArea : public Component
{
public:
    /// The phones whose notches the tools can simulate.
    enum class SimDevice
    {
        None,
        iPhoneX,
        iPhoneXsMax
    };
    BOOST_DESCRIBE_NESTED_ENUM(SimDevice, None, iPhoneX, iPhoneXsMax)

    /// The rules for a safe area that is wider than high.
    struct LandscapeModeData
    {
        static void Describe(Fields<LandscapeModeData>& i_Fields);

        bool IsWork = true;
        bool ConformX = true;
        bool ConformY = false;
    };

    static constexpr Vector2Int IphoneX{1125, 2436};
    static constexpr Vector2Int IphoneXLand{2436, 1125};
    static constexpr Vector2Int IphoneXsMax{1242, 2688};
    static constexpr Vector2Int IphoneXsMaxLand{2688, 1242};
    static constexpr Vector2Int IphoneXR{828, 1792};
    static constexpr Vector2Int IphoneXRLand{1792, 828};

    static inline WorldLocal<SimDevice> Sim;

    static void Describe(Fields<SafeArea>& i_Fields);

    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnEditorValidate() override;

    void Refresh();
    /// In pixels.
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect i_Area);

    /// Safe areas in fractions of the screen: portrait, then landscape. Empty for an unknown version.
    std::span<const Rect> NSA_IPhoneX() const;
    std::span<const Rect> NSA_IphoneXSMax() const;

    /// Editor action: moves on to the next device.
    void SimulateDevice();
    static std::string CurrentSimulateDevice();
    bool CorrectVersionWarningBool() const { return Version != eSafeAreaVersion::Version2; }

private:
    std::span<const Rect> ofVersion(const Rect (&i_Tables)[2][2]) const;
    void onSafeAreaTypeChanged() { LastSafeArea = {}; }
    void onScreenChanged(int i_Width, int i_Height);
    void onBannerVisibilityChanged();
    void adjustBannerArea(bool i_IsBannerVisible);
    /// The screen's size, the canvas's scale and the banner's height in pixels, which the fit follows.
    Vector4 fitInputs() const;
    void fitPanel();

    eSafeAreaVersion Version = eSafeAreaVersion::Version1;
    Handle<RectTransform> Panel;
    Rect LastSafeArea;
    bool ConformX = false;
    bool ConformY = true;
    bool OnlyTop = false; ///< The older way to say `m_SafeAreaType`; converted on loading.
    eSafeAreaType m_SafeAreaType = eSafeAreaType::TopAndBottom;
    bool m_IsBannerOffset = false;
    LandscapeModeData m_LandscapeMode;
    Handle<Canvas> m_RootCanvas;
    bool m_IsAboveBanner = false;
    Vector4 m_FittedTo{0.0f}; ///< The `fitInputs` of the last fit.
};

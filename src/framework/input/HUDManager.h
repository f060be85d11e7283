#pragma once

#include "framework/services/Singleton.h"

class CanvasGroup;
class Text;
struct PointerEvent;

namespace RavixSDK
{
class BasicButton;

/// The layer under all screens. Its full-screen "Input" button feeds the `InputManager`, and must never be deactivated.
class HUDManager : public Singleton<HUDManager>
{
public:
    static void Describe(Fields<HUDManager>& i_Fields);

    void InputDown(const PointerEvent& i_Event);
    void InputUp(const PointerEvent& i_Event);

    /// Both take as long as a screen's fade in.
    void Open(bool i_Animate = true) { fade(1.0f, i_Animate); }
    void Close(bool i_Animate = true) { fade(0.0f, i_Animate); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void SetRefs() override;

private:
    void fade(float i_Alpha, bool i_Animate);
    void resetCaption();
    void UpdateLevelText();
    void SetLevelTextVisibility(bool i_IsVisible);

    Handle<BasicButton> m_InputButton;
    Handle<Text> m_LevelID;
    Handle<SceneObject> m_TopCoins;
    Handle<SceneObject> m_SettingsButtons;
    Handle<CanvasGroup> m_CanvasGroup;
};
}

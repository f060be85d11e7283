#pragma once

#include "framework/screens/TMenuScreen.h"

class ToggleButton2;

namespace RavixSDK
{
class BasicButton;
}

/// The switches for music, sound and vibration. A fight is paused while it is open.
class Screen_Settings : public RavixSDK::TMenuScreen
{
public:
    static void Describe(Fields<Screen_Settings>& i_Fields);

    void OnEnabled() override;
    void OnFirstFrame() override;
    void SetRefs() override;

protected:
    void OnScreenOpenEnd() override;
    void OnScreenCloseEnd() override;

private:
    void setToggle(size_t i_Position, std::string_view i_Title, bool i_State, Callback<bool> i_OnToggle);
    void onPrivacy();

    std::vector<Handle<ToggleButton2>> m_Toggles;
    Handle<RavixSDK::BasicButton> m_CloseButton;
    Handle<RavixSDK::BasicButton> m_PrivacyButton;
    Handle<RavixSDK::BasicButton> m_ConsentButton; ///< Takes taps, and does nothing.
    bool m_WasPlaying = false;
};

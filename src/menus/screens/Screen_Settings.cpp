/*
 * Connects the settings switches and buttons to the sound, haptic and game managers. The buttons
 * are set up at each enabling, and the switches at the first frame, when they read their state
 * from the managers. The pause is tied to the end of the opening and of the closing, and
 * m_WasPlaying carries between the two whether this screen caused it.
 */
#include "menus/screens/Screen_Settings.h"

#include "audio/HapticManager.h"
#include "audio/SoundManager.h"
#include "engine/core/data/Fields.h"
#include "engine/platform/Device.h"
#include "framework/buttons/BasicButton.h"
#include "framework/buttons/ToggleButton2.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/loop/GameManager.h"
#include "framework/settings/GameSettings.h"

using namespace RavixSDK;

REGISTER_TYPE(Screen_Settings);

void Screen_Settings::Describe(Fields<Screen_Settings>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_Toggles", &Screen_Settings::m_Toggles)
        .Add("m_CloseButton", &Screen_Settings::m_CloseButton)
        .Add("m_PrivacyButton", &Screen_Settings::m_PrivacyButton)
        .Add("m_ConsentButton", &Screen_Settings::m_ConsentButton);
}

void Screen_Settings::SetRefs()
{
    TMenuScreen::SetRefs();
    const std::vector<ToggleButton2*> toggles = GetComponentsInChildren<ToggleButton2>(true);
    // The order of the children found here decides which switch gets which role, because setToggle
    // addresses them by position.
    m_Toggles.assign(toggles.begin(), toggles.end());
    m_CloseButton = FindDeepChild<BasicButton>(GetTransform(), "Close Button");
    m_PrivacyButton = FindDeepChild<BasicButton>(GetTransform(), "Privacy Button");
    m_ConsentButton = FindDeepChild<BasicButton>(GetTransform(), "Consent Button");
}

void Screen_Settings::OnEnabled()
{
    // Starts each opening with no pause to undo.
    m_WasPlaying = false;
    if (m_CloseButton)
        m_CloseButton->Setup([this] { Close(); });
    if (m_PrivacyButton)
        m_PrivacyButton->Setup({this, &Screen_Settings::onPrivacy});
    if (m_ConsentButton)
        m_ConsentButton->Setup();
}

void Screen_Settings::OnFirstFrame()
{
    // The manager speaks of muting and the switch of being on, so both directions are negated: a
    // muted state gives an off switch, and switching on writes a mute of false. Haptics below are
    // stored as enabled and need no negation.
    setToggle(0, "MUSIC", !SoundManager::Instance()->IsMusicMuted(),
              [](bool i_IsOn) { SoundManager::Instance()->SetMusicMute(!i_IsOn); });
    setToggle(1, "SFX", !SoundManager::Instance()->IsSFXMuted(),
              [](bool i_IsOn) { SoundManager::Instance()->SetSFXMute(!i_IsOn); });
    setToggle(2, "VIBRATION", HapticManager::Instance()->IsHapicEnabled(),
              [](bool i_IsOn) { HapticManager::Instance()->SetIsHapicEnabled(i_IsOn); });
}

void Screen_Settings::OnScreenOpenEnd()
{
    TMenuScreen::OnScreenOpenEnd();
    if (GameManager::Instance()->GameState != eGameState::Playing)
        return;
    // Set only when a running fight is paused here, so closing the screen in another state resumes
    // nothing.
    m_WasPlaying = true;
    GameManager::Instance()->PauseGame();
}

void Screen_Settings::OnScreenCloseEnd()
{
    TMenuScreen::OnScreenCloseEnd();
    // The exchange clears the flag as it reads it, so a repeated close can't resume twice.
    if (std::exchange(m_WasPlaying, false))
        GameManager::Instance()->UnPauseGame();
}

void Screen_Settings::setToggle(size_t i_Position, std::string_view i_Title, bool i_State, Callback<bool> i_OnToggle)
{
    // A screen with fewer than three switches is allowed: a position past the end, or an empty
    // handle, is skipped.
    if (i_Position < m_Toggles.size() && m_Toggles[i_Position])
        m_Toggles[i_Position]->Set(i_Title, i_State, std::move(i_OnToggle));
}

void Screen_Settings::onPrivacy()
{
    Device::OpenUrl(GameSettings::Instance()->General.PrivacyPolicyUrl);
}

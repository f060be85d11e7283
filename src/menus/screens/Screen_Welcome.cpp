/*
 * Chooses what the home page shows. The first fight's result picks between the stage tiles and the
 * play button, and a menu variable picks between the settings and the vibration button. The first
 * choice is made at each enabling, and the second is repeated at a reset.
 */
#include "menus/screens/Screen_Welcome.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/settings/MenuVariablesEditor.h"
#include "menus/buttons/PlayButton.h"

using RavixSDK::FindDeepChild;

REGISTER_TYPE(Screen_Welcome);

void Screen_Welcome::Describe(Fields<Screen_Welcome>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_Stages", &Screen_Welcome::m_Stages)
        .Add("m_PlayButton", &Screen_Welcome::m_PlayButton)
        .Add("m_SettingsButton", &Screen_Welcome::m_SettingsButton)
        .Add("m_VibrationButton", &Screen_Welcome::m_VibrationButton);
}

void Screen_Welcome::SetRefs()
{
    TMenuScreen::SetRefs();
    // Both lookups go by the object's name, so renaming a child in the scene breaks them.
    m_SettingsButton = FindDeepChild<SceneObject>(GetTransform(), "Settings Button");
    m_VibrationButton = FindDeepChild<SceneObject>(GetTransform(), "Vibration Button");
}

void Screen_Welcome::OnEnabled()
{
    MainMenuScreen::OnEnabled();
    SetSettingsButton();
    // The two calls use opposite conditions, so one of the two objects is switched on and the
    // other off.
    SetActive(m_Stages, IsFirstFightWon());
    SetActive(m_PlayButton, !IsFirstFightWon());
}

void Screen_Welcome::Reset()
{
    TMenuScreen::Reset();
    SetSettingsButton();
}

void Screen_Welcome::SetSettingsButton()
{
    SetActive(m_SettingsButton, MenuVars().UseScreenSettings);
    SetActive(m_VibrationButton, !MenuVars().UseScreenSettings);
}

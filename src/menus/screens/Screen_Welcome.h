#pragma once

#include "menus/screens/MainMenuScreen.h"

namespace Ravix::Game::UIs
{
class PlayButton;
}

/// The main menu's home page: the play button at level 1, and the stage tiles from then on.
class Screen_Welcome : public MainMenuScreen
{
public:
    static void Describe(Fields<Screen_Welcome>& i_Fields);

    void OnEnabled() override;
    void Reset() override;
    void SetRefs() override;

private:
    void SetSettingsButton();

    Handle<SceneObject> m_Stages;
    Handle<Ravix::Game::UIs::PlayButton> m_PlayButton;
    Handle<SceneObject> m_SettingsButton;
    Handle<SceneObject> m_VibrationButton; ///< Stands in for the settings in a game that has no such screen.
};

#pragma once

#include "menus/screens/MainMenuScreen.h"

/// Carries the main menu's bottom bar, which shows from level 2.
class Screen_ButtonsMenu : public MainMenuScreen
{
public:
    static void Describe(Fields<Screen_ButtonsMenu>& i_Fields);

    void OnEnabled() override;

private:
    Handle<SceneObject> m_Buttons;
};

/*
 * Adds a button bar to a main menu screen and decides at each opening whether the stored level
 * lets it show.
 */
#include "menus/screens/Screen_ButtonsMenu.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"

REGISTER_TYPE(Screen_ButtonsMenu);

void Screen_ButtonsMenu::Describe(Fields<Screen_ButtonsMenu>& i_Fields)
{
    i_Fields.Base<TMenuScreen>().Add("m_Buttons", &Screen_ButtonsMenu::m_Buttons);
}

void Screen_ButtonsMenu::OnEnabled()
{
    // The base registers the handler that closes this screen for a fight; without this call the
    // menu would stay open.
    MainMenuScreen::OnEnabled();
    SetActive(m_Buttons, IsFirstFightWon());
}

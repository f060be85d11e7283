/*
 * Listens for the event before the end of a game for as long as the screen is enabled, and starts
 * each opening with the reset button hidden.
 */
#include "menus/screens/Screen_Gameplay.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/events/EventManager.h"

using Ravix::Game::Managers::EventManager;

REGISTER_TYPE(Screen_Gameplay);

void Screen_Gameplay::Describe(Fields<Screen_Gameplay>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_ResetButton", &Screen_Gameplay::m_ResetButton)
        .Add("m_InputButtons", &Screen_Gameplay::m_InputButtons);
}

void Screen_Gameplay::OnEnabled()
{
    EventManager::OnPreGameEnd::Register(this, &Screen_Gameplay::onComplete);
    SetActive(m_ResetButton, false);
}

void Screen_Gameplay::OnDisabled()
{
    // Has to name the same object and method as the registration in OnEnabled to undo it.
    EventManager::OnPreGameEnd::UnRegister(this, &Screen_Gameplay::onComplete);
}

/*
 * Switches the menu's root object with the flow of the game. It is shown on enabling and on each
 * game reset, and hidden once the hide step of a gameplay transition has completed.
 */
#include "menus/mainmenu/MainMenu.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/loop/GameManagerBase.h"

using RavixSDK::GameManagerBase;

namespace Ravix::Game::Helpers
{
using Managers::EventManager;

REGISTER_TYPE(MainMenu);

void MainMenu::Describe(Fields<MainMenu>& i_Fields)
{
    i_Fields.Add("m_Root", &MainMenu::m_Root);
}

void MainMenu::OnEnabled()
{
    SetActive(m_Root, true);
    GameManagerBase::OnGameReset.Subscribe(this, &MainMenu::onGameReset);
    EventManager::OnTransitionHideComplete::Register(this, &MainMenu::onTransitionHideComplete);
}

void MainMenu::OnDisabled()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &MainMenu::onGameReset);
    EventManager::OnTransitionHideComplete::UnRegister(this, &MainMenu::onTransitionHideComplete);
}

void MainMenu::onGameReset()
{
    SetActive(m_Root, true);
}

void MainMenu::onTransitionHideComplete(Managers::eTransitionType i_Type)
{
    // Other transition types also raise this event, and they must leave the menu as it is.
    if (i_Type == Managers::eTransitionType::Gameplay)
        SetActive(m_Root, false);
}
}

/*
 * Keeps a menu screen registered for the end of a transition's hide phase while it is enabled, and
 * closes it when that transition leads to gameplay.
 */
#include "menus/screens/MainMenuScreen.h"

#include "framework/storage/StorageManager.h"

using Ravix::Game::Managers::eTransitionType;
using Ravix::Game::Managers::EventManager;

void MainMenuScreen::OnEnabled()
{
    EventManager::OnTransitionHideComplete::Register(this, &MainMenuScreen::onTransitionHideComplete);
}

void MainMenuScreen::OnDisabled()
{
    EventManager::OnTransitionHideComplete::UnRegister(this, &MainMenuScreen::onTransitionHideComplete);
}

bool MainMenuScreen::IsFirstFightWon()
{
    return RavixSDK::StorageManager::Instance()->CurrentLevel() > 1;
}

void MainMenuScreen::onTransitionHideComplete(eTransitionType i_Type)
{
    // Transitions of other types leave the screen open.
    if (i_Type == eTransitionType::Gameplay)
        Close();
}

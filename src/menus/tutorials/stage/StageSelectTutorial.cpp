/*
 * Opens the stage select tutorial screen when its conditions hold, checking them on activation and
 * again whenever the card shop closes. The second check matters because a running card tutorial
 * blocks the first. The tutorial's flag is cleared later, by the gameplay transition.
 */
#include "menus/tutorials/stage/StageSelectTutorial.h"

#include "engine/core/data/Fields.h"
#include "loadout/managers/FightCardShopManager.h"
#include "menus/tutorials/TutorialManager.h"

namespace Ravix::Game::Tutorials
{
using Shops::FightCards::FightCardShopManager;

REGISTER_TYPE(StageSelectTutorial);

bool StageSelectTutorial::IsTutorialLevel()
{
    return RavixSDK::StorageManager::Instance()->CurrentLevel() == 2;
}

void StageSelectTutorial::OnActivate()
{
    validateTutorial();
    FightCardShopManager::OnShopClose.Subscribe(this, &StageSelectTutorial::onCardShopClose);
}

void StageSelectTutorial::OnDeactivate()
{
    FightCardShopManager::OnShopClose.Unsubscribe(this, &StageSelectTutorial::onCardShopClose);
}

void StageSelectTutorial::OnTransitionHideComplete(Managers::eTransitionType i_Type)
{
    // Opening or closing the screen leaves the flag set, so the tutorial can show again until a
    // gameplay transition has finished hiding at the tutorial level.
    if (i_Type == Managers::eTransitionType::Gameplay && IsTutorialLevel())
        TutorialManager::Instance()->SetIsStageTutorialActive(false);
}

void StageSelectTutorial::validateTutorial()
{
    const TutorialManager* manager = TutorialManager::Instance();
    if (IsTutorialLevel() && manager->IsStageTutorialActive() && !manager->IsCardTutorialActive())
        MenuManagerBase::Instance()->OpenMenuScreen("Screen_TutorialStageSelect");
}
}

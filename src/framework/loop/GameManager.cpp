/*
 * Ties the level state machine to saved progress, menu screens, consent, ads and analytics. At
 * awake it picks the level to play and begins the consent flow, whose end brings up analytics and
 * ads. A finished gameplay transition calls StartGame, and from there each level step runs its
 * base version first, so the state is set and the event raised before storage or menus change.
 */
#include "framework/loop/GameManager.h"

#include "engine/core/data/Fields.h"
#include "engine/services/IAdService.h"
#include "framework/screens/MenuManagerBase.h"
#include "framework/screens/Screen_Transition.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "menus/tutorials/TutorialManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/UserConsentManager.h"

using Ravix::Game::Managers::eTransitionType;
using Ravix::Game::Managers::EventManager;
using Ravix::Game::Tutorials::TutorialManager;

namespace RavixSDK
{
REGISTER_TYPE(GameManager);

void GameManager::OnAwakeEvent()
{
    GameManagerBase::OnAwakeEvent();
    StorageManager* storage = StorageManager::Instance();
    // Overwrites whatever current level was stored, so each awake begins from the high score
    // level.
    storage->SetCurrentLevel(storage->HighScoreLevel());
    Vornix::UserConsentManager::Instance()->StartFlow({this, &GameManager::onConsentFlowFinished});
}

void GameManager::onConsentFlowFinished()
{
    // Consent has to reach the ad service before AdsManager is initialised below, or ads would be
    // set up without the player's answer.
    IAdService::Get().SetHasUserConsent(Vornix::UserConsentManager::Instance()->GdprConsent());
    IAdService::Get().SetDoNotSell(false);
    AnalyticsManager::Instance()->Initialize();
    AdsManager::Instance()->Initialize();
}

void GameManager::OnEnabled()
{
    EventManager::OnTransitionShowComplete::Register(this, &GameManager::onTransitionShowComplete);
}

void GameManager::OnDisabled()
{
    EventManager::OnTransitionShowComplete::UnRegister(this, &GameManager::onTransitionShowComplete);
}

void GameManager::StartGame()
{
    // The base calls the virtual LevelStarted, so the level is already Playing and counted when
    // the gameplay screen opens.
    GameManagerBase::StartGame();
    MenuManagerBase::Instance()->OpenMenuScreen("Screen_Gameplay");
}

void GameManager::LevelStarted()
{
    GameManagerBase::LevelStarted();
    StorageManager* storage = StorageManager::Instance();
    // Handlers of OnLevelStarted have run by now and read the old count. A continue does not pass
    // through here, so it adds nothing.
    storage->SetLevelCount(storage->LevelCount() + 1);
}

void GameManager::LevelCompleted()
{
    GameManagerBase::LevelCompleted();
    MenuManagerBase::Instance()->OpenMenuScreen("Screen_LevelCompleted");
    StorageManager* storage = StorageManager::Instance();
    // Raised last, so OnLevelCompleted handlers still read the finished level: after level 4 they
    // see 4, and only then does storage hold 5.
    storage->SetCurrentLevel(storage->CurrentLevel() + 1);
}

void GameManager::LevelFailed()
{
    GameManagerBase::LevelFailed();
    MenuManagerBase::Instance()->OpenMenuScreen("Screen_LevelFailedWithRevive");
}

void GameManager::LevelFailedNoContinue()
{
    GameManagerBase::LevelFailedNoContinue();
    MenuManagerBase* menus = MenuManagerBase::Instance();
    if (GameConfig::Instance()->Menus.OpenLevelFailedScreenAfterReviveScreen &&
        menus->IsScrenOpened("Screen_LevelFailedWithRevive"))
        ResetGame();
    else
        menus->OpenMenuScreen("Screen_LevelFailed");
}

void GameManager::SimulateResetGame()
{
    // Goes through the transition screen instead of calling ResetGame directly as the base does.
    Screen_Transition::GameReset();
}

void GameManager::onTransitionShowComplete(eTransitionType i_Type)
{
    // The video tutorial starts the level itself, when it is closed.
    if (i_Type == eTransitionType::Gameplay && !TutorialManager::Instance()->IsVideoTutorialActive())
        StartGame();
}
}

#include "framework/loop/GameManager.h"

#include "engine/core/data/Fields.h"
#include "framework/storage/StorageManager.h"

using Ravix::Game::Managers::eTransitionType;
using Ravix::Game::Managers::EventManager;

namespace RavixSDK
{
REGISTER_TYPE(GameManager);

void GameManager::OnAwakeEvent()
{
    GameManagerBase::OnAwakeEvent();
    StorageManager* storage = StorageManager::Instance();
    storage->SetCurrentLevel(storage->HighScoreLevel());
}

void GameManager::OnEnabled()
{
    EventManager::OnTransitionShowComplete::Register(this, &GameManager::onTransitionShowComplete);
}

void GameManager::OnDisabled()
{
    EventManager::OnTransitionShowComplete::UnRegister(this, &GameManager::onTransitionShowComplete);
}

void GameManager::LevelStarted()
{
    GameManagerBase::LevelStarted();
    StorageManager* storage = StorageManager::Instance();
    storage->SetLevelCount(storage->LevelCount() + 1);
}

void GameManager::LevelCompleted()
{
    GameManagerBase::LevelCompleted();
    StorageManager* storage = StorageManager::Instance();
    storage->SetCurrentLevel(storage->CurrentLevel() + 1);
}

void GameManager::onTransitionShowComplete(eTransitionType i_Type)
{
    if (i_Type == eTransitionType::Gameplay)
        StartGame();
}
}

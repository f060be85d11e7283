/*
 * Moves GameState through a level and raises a static event at each step, which is how pools, play
 * time and other listeners follow along. The usual path is LevelLoaded on the first frame,
 * StartGame, then LevelCompleted or GameOver, and ResetGame back to Idle. State and continue count
 * are set before the event goes out, so handlers can read them. Several Simulate methods first
 * make sure that a level is being played and then take the real step.
 */
#include "framework/loop/GameManagerBase.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/loop/TweenIds.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"

namespace RavixSDK
{
void GameManagerBase::Describe(Fields<GameManagerBase>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("m_ShowLevelLogs", &GameManagerBase::m_ShowLevelLogs)
        .Action("Reset", &GameManagerBase::returnToIdle);
}

void GameManagerBase::OnAwakeEvent()
{
    // Taken now so that the first OnFrame compares with a real size and doesn't report a change
    // that never happened.
    m_OriginalRes = {Screen::Width(), Screen::Height()};
    Time::SetFrameRate(TargetFrameRate);
    if (GameConfig* config = GameConfig::Instance())
        config->Debug.InitOnGameManagerAwakeEvent();
    returnToIdle();
}

void GameManagerBase::OnFirstFrame()
{
    LevelLoaded();
}

void GameManagerBase::OnFrame()
{
    const Vector2Int size(Screen::Width(), Screen::Height());
    // The exchange stores the new size and yields the old one, so a turn from 1080x1920 to
    // 1920x1080 raises (1920, 1080) once and the next frame finds them equal.
    if (std::exchange(m_OriginalRes, size) != size)
        OnScreenChanged.Raise(size.x, size.y);
}

void GameManagerBase::LevelLoaded()
{
    announce(OnLevelLoaded, "Level Loaded");
}

void GameManagerBase::StartGame()
{
    LevelStarted();
}

void GameManagerBase::LevelStarted()
{
    GameState = eGameState::Playing;
    CurrContinueAmount = 0;
    announce(OnLevelStarted, "Level Started");
}

void GameManagerBase::LevelCompleted()
{
    GameState = eGameState::Finished;
    announce(OnLevelCompleted, "Level Completed");
}

void GameManagerBase::LevelContinue()
{
    GameState = eGameState::Playing;
    // Unlike LevelStarted, this keeps counting: two continues in one level give 2, until a new
    // start or a reset sets it back to 0.
    ++CurrContinueAmount;
    OnLevelContinue.Raise();
}

void GameManagerBase::GameOver(bool i_ForceNoContinue)
{
    if (i_ForceNoContinue)
        LevelFailedNoContinue();
    else
        LevelFailed();
}

void GameManagerBase::LevelFailed()
{
    GameState = eGameState::GamePreOver;
    announce(OnLevelFailed, "Level Failed");
}

void GameManagerBase::LevelFailedNoContinue()
{
    GameState = eGameState::GameOver;
    announce(OnLevelFailedNoContinue, "Level FailedNoContinue");
}

void GameManagerBase::ResetGame()
{
    // Must come before the event, so that handlers which destroy or take back objects run with the
    // tweens already killed, except the excluded ids. The state stays Idle afterwards; only
    // StartGame begins a level.
    returnToIdle();
    OnGameReset.Raise();
    Log::Info("Game Reset");
    LevelLoaded();
}

void GameManagerBase::ResetLevel()
{
    returnToIdle();
    // PoolManager and Recycler listen to OnGameReset and not to this event, so pooled copies stay
    // out after a level reset.
    OnLevelReset.Raise();
    LevelLoaded();
}

void GameManagerBase::PauseGame()
{
    // Only Playing can become Paused, so a finished level can't be brought back to Playing by a
    // pause and an unpause. The event is raised in any state.
    if (GameState == eGameState::Playing)
        GameState = eGameState::Paused;
    OnGamePause.Raise();
}

void GameManagerBase::UnPauseGame()
{
    if (GameState == eGameState::Paused)
        GameState = eGameState::Playing;
    OnGameUnPause.Raise();
}

void GameManagerBase::KillAllTweensWithExclusionsList()
{
    Tweens::KillAll(TweenIdsBase::IdsToExcludeFromGameReset());
}

void GameManagerBase::SimulateLevelCompleted()
{
    ensurePlaying();
    LevelCompleted();
}

void GameManagerBase::SimulateLevelFailedWithRevive()
{
    ensurePlaying();
    CurrContinueAmount = 0;
    GameOver(false);
}

void GameManagerBase::SimulateLevelFailed()
{
    ensurePlaying();
    GameOver(true);
}

void GameManagerBase::SimulatePrevLevel()
{
    StorageManager* storage = StorageManager::Instance();
    // Never goes below the default start level: if that is 1, stepping back from 1 stays at 1.
    storage->SetCurrentLevel(std::max(storage->CurrentLevel() - 1, storage->DefaultStartlevel));
    ResetGame();
}

void GameManagerBase::SimulateNextLevel()
{
    StorageManager* storage = StorageManager::Instance();
    storage->SetCurrentLevel(storage->CurrentLevel() + 1);
    ResetGame();
}

void GameManagerBase::SimulateResetLevel()
{
    ensurePlaying();
    ResetLevel();
}

void GameManagerBase::SimulateResetGame()
{
    ResetGame();
}

void GameManagerBase::returnToIdle()
{
    GameState = eGameState::Idle;
    CurrContinueAmount = 0;
    KillAllTweensWithExclusionsList();
    Time::SetScale(1.0f);
}

void GameManagerBase::ensurePlaying()
{
    // Paused and failed levels count as not playing too. They are reset and started again, which
    // raises the reset, loaded and started events before the simulated step.
    if (GameState == eGameState::Playing)
        return;
    ResetGame();
    StartGame();
}

void GameManagerBase::announce(const LevelEvent& i_Event, std::string_view i_LogLine) const
{
    // Handlers run first, so lines that they log appear above this one.
    i_Event.Raise();
    if (m_ShowLevelLogs)
        Log::Info("{}", i_LogLine);
}
}

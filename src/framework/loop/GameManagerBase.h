#pragma once

#include "engine/core/Enum.h"
#include "framework/services/Singleton.h"

namespace RavixSDK
{
class GameManager;

/// `GamePreOver` is a failure that may still be continued; `GameOver` is final.
BOOST_DEFINE_ENUM_CLASS(eGameState, Idle, Playing, Paused, GamePreOver, GameOver, Finished, IsReloading)

/// The level state machine, whose events the rest of the game follows.
class GameManagerBase : public Singleton<GameManager>
{
public:
    using GameEvent = StaticEvent<>;
    using LevelEvent = StaticEvent<>;
    using OnScreenChangedEvent = StaticEvent<int, int>;

    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::GameManager};
    static constexpr int TargetFrameRate = 60;

    static inline GameEvent OnGameReset;
    static inline GameEvent OnGamePause;
    static inline GameEvent OnGameUnPause;
    static inline GameEvent OnLevelReset;
    static inline LevelEvent OnLevelContinue;
    static inline LevelEvent OnLevelStarted;
    static inline LevelEvent OnLevelCompleted;
    static inline LevelEvent OnLevelLoaded;
    static inline LevelEvent OnLevelFailed;
    static inline LevelEvent OnLevelFailedNoContinue;
    /// With the new width and height in pixels.
    static inline OnScreenChangedEvent OnScreenChanged;

    static void Describe(Fields<GameManagerBase>& i_Fields);

    void OnFirstFrame() override;
    void OnFrame() override;

    virtual void StartGame();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    virtual void LevelContinue();
    virtual void GameOver(bool i_ForceNoContinue);
    virtual void ResetGame();
    virtual void ResetLevel();
    /// Leaves the time scale alone: paused fighters skip their own frames.
    virtual void PauseGame();
    virtual void UnPauseGame();

    // Short cuts for developers.
    virtual void SimulateLevelCompleted();
    virtual void SimulateLevelFailedWithRevive();
    virtual void SimulateLevelFailed();
    virtual void SimulatePrevLevel();
    virtual void SimulateNextLevel();
    virtual void SimulateResetLevel();
    virtual void SimulateResetGame();

    eGameState GameState = eGameState::Idle;
    int CurrContinueAmount = 0; ///< Continues used in this level.

protected:
    void OnAwakeEvent() override;
    virtual void KillAllTweensWithExclusionsList();
    virtual void LevelLoaded();
    virtual void LevelFailed();
    virtual void LevelFailedNoContinue();

private:
    void returnToIdle();
    void ensurePlaying();
    void announce(const LevelEvent& i_Event, std::string_view i_LogLine) const;

    Vector2Int m_OriginalRes;
    bool m_ShowLevelLogs = false;
};
}

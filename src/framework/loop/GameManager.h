/*
 * Declares the game's own version of the level steps. The base triggers several of them itself,
 * for instance GameOver calls LevelFailed and StartGame calls LevelStarted, so an override here
 * runs whichever way the step was reached.
 */
#pragma once

#include "framework/events/EventManager.h"
#include "framework/loop/GameManagerBase.h"

namespace RavixSDK
{
/// Where the level state machine meets the game's progress, screens and services.
class GameManager : public GameManagerBase
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void StartGame() override;
    void LevelStarted() override;
    void LevelCompleted() override;
    void SimulateResetGame() override;

protected:
    void OnAwakeEvent() override;
    void LevelFailed() override;
    void LevelFailedNoContinue() override;

private:
    void onConsentFlowFinished();
    void onTransitionShowComplete(Ravix::Game::Managers::eTransitionType i_Type);
};
}

/*
 * Offers two idle states under one id, so a machine can take either and still be sent to idle in
 * the same way.
 */
#pragma once

#include "fighters/ai/decisions/TLogicState.h"

namespace Ravix::Game::Entities::Characters::AIs
{
/// Looks for someone to fight.
class IdleLogic final : public TLogicState
{
public:
    using TLogicState::TLogicState;

    int StateID() const override { return LogicUtils::Idle_State; }
    void SetupTransitions() override;
    // Scans at once, without waiting for the first update.
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override;
    // False for good after the first exit: only the first stay in idle scans as initial.
    void OnExit() override { m_IsInitial = false; }

private:
    bool m_IsInitial = true;
};

class DummyIdleState final : public TLogicState
{
public:
    using TLogicState::TLogicState;

    int StateID() const override { return LogicUtils::Idle_State; }
};
}

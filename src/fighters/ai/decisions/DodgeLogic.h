#pragma once

#include "fighters/ai/decisions/TLogicState.h"

namespace Ravix::Game::Entities::Characters::AIs
{
/// Rolls away from the target, more or less to one side.
class DodgeLogic final : public TLogicState
{
public:
    using TLogicState::TLogicState;

    int StateID() const override { return LogicUtils::Dodge_State; }
    void SetupTransitions() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnExit() override;

private:
    Vector3 pickDirection() const;

    Vector3 m_RollDirection = Zero;
    float m_EnterTime = 0.0f;
};
}

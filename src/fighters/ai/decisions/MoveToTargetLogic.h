#pragma once

#include "fighters/ai/decisions/TLogicState.h"

namespace Ravix::Game::Entities::Characters::AIs
{
/// Walks up to the target, and waits there facing it. Only an attack, a dodge, a hit or a pause ends it.
class MoveToTargetLogic final : public TLogicState
{
public:
    using TLogicState::TLogicState;

    int StateID() const override { return LogicUtils::MoveToTarget_State; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void step() const;
};
}

/*
 * Agrees to be cancelled at once, and `ForceCancel` has nothing to do because the fighter is
 * already where a cancelled strike would return it.
 */
#pragma once

#include "fighters/states/TCharacterState.h"

namespace Ravix::Game::Characters
{
/// Free movement, to which every other action returns.
class TMoveState : public TCharacterState
{
public:
    int StateID() const override { return StateMachineUtils::Move_State; }
    eStrikePhase Phase() const override { return eStrikePhase::None; }
    bool TryToCancel() override { return true; }
    void ForceCancel() override {}

protected:
    void WhenEnter(IStateMachine& i_Machine) override;
    void WhenUpdate(IStateMachine& i_Machine) override;
    void WhenExit(IStateMachine& i_Machine) override;
};
}

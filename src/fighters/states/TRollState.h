#pragma once

#include "fighters/states/TCharacterState.h"

namespace Ravix::Game::Characters
{
/// A roll, during which no strike lands. Its clip carries the fighter along, and movement requests steer it.
class TRollState : public TCharacterState
{
public:
    int StateID() const override { return StateMachineUtils::Roll_State; }
    eStrikePhase Phase() const override { return eStrikePhase::None; }
    bool TryToCancel() override { return true; }
    void ForceCancel() override {}

protected:
    void WhenEnter(IStateMachine& i_Machine) override;
    void WhenExit(IStateMachine& i_Machine) override;

private:
    void setRolling(bool i_IsRolling);
    Routine finishAfter(Task<> i_Gesture, int i_Roll);

    int m_Rolls = 0; ///< Tells the current roll from earlier ones, whose gestures may still be fading.
};
}

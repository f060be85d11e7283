#pragma once

#include "fighters/states/TCharacterState.h"

namespace Ravix::Game::Characters
{
/// Holds a fighter for as long as its reaction to a hit, or to a synchronised move, plays.
class ReactionState final : public TCharacterState
{
public:
    int StateID() const override { return StateMachineUtils::Reaction_State; }
    eStrikePhase Phase() const override { return eStrikePhase::Reaction; }
    bool TryToCancel() override;
    void ForceCancel() override;

protected:
    void WhenEnter(IStateMachine& i_Machine) override;
    void WhenUpdate(IStateMachine& i_Machine) override;
    void WhenExit(IStateMachine& i_Machine) override;

private:
    float m_StartTime = 0.0f;
    float m_CurrentDuration = 0.0f; ///< Seconds from the start, as is the cancel time.
    float m_CancelTime = 0.0f;
};
}

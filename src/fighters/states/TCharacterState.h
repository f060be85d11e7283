#pragma once

#include "fighters/character/CharacterTypes.h"
#include "fighters/states/StateMachineUtils.h"
#include "fighters/states/TState.h"
#include "fighters/states/eStrikePhase.h"

namespace Ravix::Game::Characters
{
using StateMachines::IStateMachine;
using StateMachines::StateMachineUtils;

/// One of a fighter's actions.
class TCharacterState : public StateMachines::TState
{
public:
    /// Under which an action lightens its fighter's gravity.
    static constexpr int GRAVITY_INFLUENCE_KEY = 1;

    void EnableState(IStateMachine& i_Machine) override;

    virtual eStrikePhase Phase() const = 0;
    virtual bool TryToCancel() = 0;
    virtual void ForceCancel() = 0;

protected:
    TCharacter* Character() const;
    /// On the fighter's own clock.
    float CurrentTime() const;

    /// Serves a buffered press, if the fighter has energy, with the strike that follows the given one in its combo.
    void updateInput(int i_PreviousID);
    /// False when there was no press, or no strike for it.
    bool updateExecutedInput(int i_PreviousID);

    Handle<TCharacterStateMachine> m_StateMachine;
};
}

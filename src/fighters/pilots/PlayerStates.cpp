/*
 * Hands control to the stick when the player's move or roll state is entered, and takes it away on
 * leaving.
 */
#include "fighters/pilots/PlayerStates.h"

#include "engine/core/data/Fields.h"
#include "fighters/kernel/input/UnitPlayerDirectionalInput.h"

namespace Ravix::Game::Entities::Characters::Players
{
REGISTER_TYPE(PlayerStateMachine);
REGISTER_TYPE_AS(MoveState, "PlayerMoveState");
REGISTER_TYPE_AS(RollState, "PlayerRollState");

template <class State>
void TSteeredState<State>::WhenEnter(IStateMachine& i_Machine)
{
    setControllable(true);
    State::WhenEnter(i_Machine);
}

template <class State>
void TSteeredState<State>::WhenExit(IStateMachine& i_Machine)
{
    // Going from one steered state to another needs this exit to run before the other's entry, or
    // control would end up off.
    setControllable(false);
    State::WhenExit(i_Machine);
}

template <class State>
void TSteeredState<State>::setControllable(bool i_IsControllable)
{
    if (auto* input = Kernel::UnitPlayerDirectionalInput::Of(this->Character()))
        input->SetIsControllable(i_IsControllable);
}

// The member bodies are in this source file, so each base state that is to be steered needs a line
// here to link.
template class TSteeredState<TMoveState>;
template class TSteeredState<TRollState>;
}

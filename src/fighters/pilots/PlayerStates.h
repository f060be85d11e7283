/*
 * Wraps the shared move and roll states so that the stick works while they run.
 */
#pragma once

#include "fighters/states/TCharacterStateMachine.h"
#include "fighters/states/TMoveState.h"
#include "fighters/states/TRollState.h"

namespace Ravix::Game::Entities::Characters::Players
{
class PlayerStateMachine final : public TCharacterStateMachine
{
};

/// An action during which the stick steers the fighter.
template <class State>
class TSteeredState : public State
{
protected:
    // An override further down has to call this one, or control is not switched on and the base
    // state's own entry is skipped.
    void WhenEnter(IStateMachine& i_Machine) override;
    void WhenExit(IStateMachine& i_Machine) override;

private:
    void setControllable(bool i_IsControllable);
};

class MoveState final : public TSteeredState<TMoveState>
{
};

class RollState final : public TSteeredState<TRollState>
{
};
}

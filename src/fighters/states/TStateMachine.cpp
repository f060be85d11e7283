/*
 * Exits the old state, announces the change and then enters the new state, whose events it passes
 * on as its own.
 */
#include "fighters/states/TStateMachine.h"

namespace Ravix::Game::StateMachines
{
void TStateMachine::OnUpdate()
{
    if (m_Current)
        m_Current->OnUpdate(*this);
}

void TStateMachine::ChangeState(int i_ID)
{
    for (TState* state : States())
        if (state && state->StateID() == i_ID)
            return ChangeState(state);
}

void TStateMachine::ChangeState(TState* i_State)
{
    TState* previous = m_Current;
    m_PreviousState = previous;
    m_NextState = i_State;
    leaveCurrent();

    // Set before `OnEnter`, so that a change requested during entry finds this state as the
    // current one and exits it.
    m_Current = i_State;
    OnStateChange.Raise(previous, i_State);
    if (!i_State)
        return;
    i_State->OnEnterEvent.Subscribe(this, &TStateMachine::OnEnterCallback);
    i_State->OnExitEvent.Subscribe(this, &TStateMachine::OnExitCallback);
    i_State->OnEnter(*this);
}

void TStateMachine::leaveCurrent()
{
    TState* state = m_Current;
    if (!state)
        return;
    // Exits while still subscribed, or `OnStateExit` would not be raised.
    state->OnExit(*this);
    state->OnEnterEvent.UnsubscribeAll(this);
    state->OnExitEvent.UnsubscribeAll(this);
    m_Current = nullptr;
}
}

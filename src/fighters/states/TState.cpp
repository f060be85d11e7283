/*
 * Runs a state's hooks and keeps its active flag, raising each event after its hook, so that
 * listeners hear of finished work.
 */
#include "fighters/states/TState.h"

namespace Ravix::Game::StateMachines
{
void TState::OnEnter(IStateMachine& i_Machine)
{
    m_IsActive = true;
    WhenEnter(i_Machine);
    OnEnterEvent.Raise(i_Machine, *this);
}

void TState::OnExit(IStateMachine& i_Machine)
{
    m_IsActive = false;
    WhenExit(i_Machine);
    OnExitEvent.Raise(i_Machine, *this);
}

void TState::OnUpdate(IStateMachine& i_Machine)
{
    if (m_IsActive)
        WhenUpdate(i_Machine);
}
}

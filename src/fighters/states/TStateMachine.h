#pragma once

#include "fighters/states/TState.h"

#include <span>

namespace Ravix::Game::StateMachines
{
/// Changes state only when told to. A state may ask for a change while it is being entered, and a change to the current
/// state leaves it and enters it again.
class TStateMachine : public Component, public IStateMachine
{
public:
    TState* Current() const { return m_Current; }
    /// Tells neither state.
    void SetCurrent(TState* i_State) { m_Current = i_State; }
    TState* PreviousState() const { return m_PreviousState; }
    TState* NextState() const { return m_NextState; }
    bool IsInState(int i_ID) const { return m_Current && m_Current->StateID() == i_ID; }

    virtual void OnUpdate();
    /// To the first state with this id; without one, nothing happens.
    virtual void ChangeState(int i_ID);
    /// To any state, or to none.
    void ChangeState(TState* i_State);

    template <class T>
    T* RequestState() const
    {
        for (TState* state : States())
            if (T* match = dynamic_cast<T*>(state))
                return match;
        return nullptr;
    }

    /// The state left and the state about to be entered; either may be null.
    Event<TState*, TState*> OnStateChange;

protected:
    virtual std::span<const Handle<TState>> States() const = 0;
    /// Exits the current state, if any, and enters no other.
    void leaveCurrent();

private:
    void OnEnterCallback(IStateMachine& i_Machine, IState& i_State) { OnStateEnter.Raise(i_Machine, i_State); }
    void OnExitCallback(IStateMachine& i_Machine, IState& i_State) { OnStateExit.Raise(i_Machine, i_State); }

    Handle<TState> m_Current;
    Handle<TState> m_PreviousState;
    Handle<TState> m_NextState;
};
}

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Ravix::Game::StateMachines
{
class IState;
class IStateMachine;

using StateEvent = Event<IStateMachine&, IState&>;

class IStateMachine
{
public:
    StateEvent OnStateEnter;
    StateEvent OnStateExit;

protected:
    virtual ~IStateMachine() = default;
};

class IState
{
public:
    virtual int StateID() const = 0;
    virtual void EnableState(IStateMachine& i_Machine) = 0;
    virtual void DisableState(IStateMachine& i_Machine) = 0;
    virtual void OnEnter(IStateMachine& i_Machine) = 0;
    virtual void OnExit(IStateMachine& i_Machine) = 0;
    virtual void OnUpdate(IStateMachine& i_Machine) = 0;

    StateEvent OnEnterEvent;
    StateEvent OnExitEvent;

protected:
    ~IState() = default;
};

/// A state that is a component, so that it can be authored. A subclass overrides the three `When` hooks.
class TState : public Component, public IState
{
public:
    /// From the start of `OnEnter` to the start of `OnExit`.
    bool IsActive() const { return m_IsActive; }

    void EnableState(IStateMachine&) override {}
    void DisableState(IStateMachine&) override {}
    void OnEnter(IStateMachine& i_Machine) final;
    void OnExit(IStateMachine& i_Machine) final;
    void OnUpdate(IStateMachine& i_Machine) final;

protected:
    virtual void WhenEnter(IStateMachine&) {}
    virtual void WhenUpdate(IStateMachine&) {}
    virtual void WhenExit(IStateMachine&) {}

private:
    bool m_IsActive = false;
};
}

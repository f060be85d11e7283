#pragma once

#include "framework/statemachines/Transition.h"

namespace RavixSDK::StateMachines
{
class IState
{
public:
    virtual ~IState() = default;
    virtual int StateID() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
};

/// A state of a TStateMachine, with the transitions that lead out of it.
class TState : public IState
{
public:
    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnFixedUpdate() override {}

    /// Called by the derived machine once it has all its states.
    virtual void SetupTransitions() = 0;

    const TransitionList& Transitions() const { return m_Transitions; }

protected:
    void addTransition(int i_To, std::unique_ptr<IPredicate> i_Predicate)
    {
        m_Transitions.push_back(std::make_unique<Transition>(i_To, std::move(i_Predicate)));
    }

    void addTransition(int i_To, std::function<bool()> i_Test)
    {
        addTransition(i_To, std::make_unique<FuncPredicate>(std::move(i_Test)));
    }

private:
    TransitionList m_Transitions;
};
}

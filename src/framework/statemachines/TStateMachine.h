#pragma once

#include "engine/scene/Component.h"
#include "framework/statemachines/TState.h"

namespace RavixSDK::StateMachines
{
/// A state machine that changes state as soon as a transition's condition holds. Its owner steps it.
class TStateMachine : public Component
{
public:
    /// Null until the first change.
    TState* Current() const { return m_Current; }

    /// Takes the first transition that holds, the any-state ones first, then updates the state it is in.
    void OnUpdate();
    void OnFixedUpdate();
    void OnLateUpdate();

    /// Enters the first state with this id, also when that is the current one. An unknown id changes nothing.
    virtual void ChangeState(int i_ID);

protected:
    void addAnyTransition(int i_To, std::unique_ptr<IPredicate> i_Predicate);
    void addAnyTransition(int i_To, std::function<bool()> i_Test);
    std::size_t anyTransitionCount() const { return m_AnyTransitions.size(); }

    std::vector<std::unique_ptr<TState>> m_States;

private:
    TState* m_Current = nullptr;
    TransitionList m_AnyTransitions;
};
}

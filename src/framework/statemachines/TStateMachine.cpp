/*
 * Keeps one state current and steps it. An update lets the first transition that holds change the
 * state through ChangeState(), then updates whichever state is current. Until a first
 * ChangeState() succeeds no state is updated, though the any-state transitions are already tested.
 */
#include "framework/statemachines/TStateMachine.h"

#include <algorithm>

namespace RavixSDK::StateMachines
{
namespace
{
const ITransition* FirstThatHolds(const TransitionList& i_Transitions)
{
    for (const auto& transition : i_Transitions)
    {
        if (transition->Condition() && transition->Condition()->Evaluate())
            return transition.get();
    }
    return nullptr;
}
}

void TStateMachine::OnUpdate()
{
    const ITransition* transition = FirstThatHolds(m_AnyTransitions);
    if (!transition && m_Current)
        transition = FirstThatHolds(m_Current->Transitions());
    // At most one transition is taken per update, so a new state is updated once before its own
    // transitions are tested.
    if (transition)
        ChangeState(transition->To());
    if (m_Current)
        m_Current->OnUpdate();
}

void TStateMachine::OnFixedUpdate()
{
    if (m_Current)
        m_Current->OnFixedUpdate();
}

void TStateMachine::OnLateUpdate()
{
    if (m_Current)
        m_Current->OnLateUpdate();
}

void TStateMachine::ChangeState(int i_ID)
{
    const auto found = std::ranges::find(m_States, i_ID, &TState::StateID);
    if (found == m_States.end())
        return;
    TState* next = found->get();
    // The old state is still the current one during its OnExit(), and the new one already is
    // during its OnEnter().
    if (m_Current)
        m_Current->OnExit();
    m_Current = next;
    m_Current->OnEnter();
}

void TStateMachine::addAnyTransition(int i_To, std::unique_ptr<IPredicate> i_Predicate)
{
    m_AnyTransitions.push_back(std::make_unique<Transition>(i_To, std::move(i_Predicate)));
}

void TStateMachine::addAnyTransition(int i_To, std::function<bool()> i_Test)
{
    addAnyTransition(i_To, std::make_unique<FuncPredicate>(std::move(i_Test)));
}
}

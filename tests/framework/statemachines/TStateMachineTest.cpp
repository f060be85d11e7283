/*
 * Runs a small state machine whose states write down each enter, exit and update, so that one
 * string shows the order of calls. Transitions from any state are tried before those of the
 * current state, and within a state the first that holds wins.
 */
#include "framework/statemachines/TStateMachine.h"

#include <gtest/gtest.h>

namespace
{
using namespace RavixSDK::StateMachines;

struct NotingState final : TState
{
    NotingState(int i_ID, std::string i_Name, std::string& o_Notes) : ID(i_ID), Name(std::move(i_Name)), Notes(o_Notes)
    {
    }

    int StateID() const override { return ID; }
    void OnEnter() override { Notes += "+" + Name; }
    void OnExit() override { Notes += "-" + Name; }
    void OnUpdate() override { Notes += "." + Name; }
    void SetupTransitions() override
    {
        // A null predicate and an empty function must be passed over. Calling either would fail,
        // and no state has the ID 9.
        addTransition(9, std::unique_ptr<IPredicate>());
        addTransition(9, std::function<bool()>());
        addTransition(2, [this] { return ID == 1; });
        // This holds in both states, but state 1 leaves through the transition above, so it
        // matters for state 2.
        addTransition(1, [] { return true; });
    }

    int ID;
    std::string Name;
    std::string& Notes;
};

struct Machine final : TStateMachine
{
    Machine()
    {
        // Twin repeats the ID 2. The state added first answers to it, so B is entered.
        for (const auto& [id, name] : {std::pair(1, "A"), {2, "B"}, {2, "Twin"}})
            m_States.emplace_back(std::make_unique<NotingState>(id, name, Notes))->SetupTransitions();
        addAnyTransition(1, [this] { return IsAlarmed; });
    }

    std::string Updated()
    {
        OnUpdate();
        return std::exchange(Notes, {});
    }

    std::string Notes;
    bool IsAlarmed = false;
};

TEST(TStateMachineTest, TakesTheFirstTransitionThatHoldsWithAnyStateOnesFirst)
{
    Machine machine;
    EXPECT_EQ(machine.Updated(), "");
    machine.IsAlarmed = true;
    EXPECT_EQ(machine.Updated(), "+A.A");
    // An any-state transition may lead to the current state, which is then left and entered anew.
    EXPECT_EQ(machine.Updated(), "-A+A.A");
    machine.IsAlarmed = false;
    // An unknown ID leaves A in place, without an exit.
    machine.ChangeState(7);
    EXPECT_EQ(machine.Updated(), "-A+B.B");
}
}

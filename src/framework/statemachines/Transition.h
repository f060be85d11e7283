#pragma once

#include "framework/statemachines/Predicate.h"

#include <memory>
#include <vector>

namespace RavixSDK::StateMachines
{
class ITransition
{
public:
    virtual ~ITransition() = default;
    /// The id of the state that it leads to.
    virtual int To() const = 0;
    /// Null for a transition that is never taken.
    virtual IPredicate* Condition() const = 0;
};

class Transition final : public ITransition
{
public:
    Transition(int i_To, std::unique_ptr<IPredicate> i_Condition) : m_To(i_To), m_Condition(std::move(i_Condition)) {}

    int To() const override { return m_To; }
    IPredicate* Condition() const override { return m_Condition.get(); }

private:
    int m_To;
    std::unique_ptr<IPredicate> m_Condition;
};

/// In the order in which they are tested.
using TransitionList = std::vector<std::unique_ptr<ITransition>>;
}

#pragma once

#include <functional>

namespace RavixSDK::StateMachines
{
/// The condition of a transition.
class IPredicate
{
public:
    virtual ~IPredicate() = default;
    virtual bool Evaluate() = 0;
};

/// Asks a function; false without one.
class FuncPredicate final : public IPredicate
{
public:
    explicit FuncPredicate(std::function<bool()> i_Func) : m_Func(std::move(i_Func)) {}

    bool Evaluate() override { return m_Func && m_Func(); }

private:
    std::function<bool()> m_Func;
};
}

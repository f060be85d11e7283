/*
 * Pairs the address of a callable with a plain function that knows its type, so a call costs one
 * indirect jump. The callable must outlive the reference.
 */
#pragma once

#include <type_traits>
#include <utility>

template <class Signature>
class FunctionRef;

/// A borrowed function, for parameters only. Passing one never allocates.
template <class R, class... Args>
class FunctionRef<R(Args...)>
{
public:
    // Excluding FunctionRef itself leaves copying to the implicit constructor, so a copy points at
    // the callable, not at another reference.
    template <class F>
        requires(!std::is_same_v<F, FunctionRef> && std::is_invocable_r_v<R, const F&, Args...>)
    FunctionRef(const F& i_Function)
        : m_Function(&i_Function), m_Call([](const void* i_Erased, Args... i_Args) -> R {
              return (*static_cast<const F*>(i_Erased))(std::forward<Args>(i_Args)...);
          })
    {
    }

    R operator()(Args... i_Args) const { return m_Call(m_Function, std::forward<Args>(i_Args)...); }

private:
    const void* m_Function;
    R (*m_Call)(const void*, Args...);
};

#pragma once

#include "engine/core/Event.h"

#include <algorithm>
#include <iterator>

namespace RavixSDK::SelvorNeededExtensions
{
/// Calls a callback, or a function that may be unset, only when it is set.
template <class F, class... Args>
    requires std::is_invocable_v<const F&, Args...>
void InvokeSafe(const F& i_Action, Args&&... i_Values)
{
    if constexpr (
        requires { i_Action == nullptr; } && !requires { i_Action.Receiver(); })
        if (i_Action == nullptr)
            return;
    i_Action(std::forward<Args>(i_Values)...);
}

template <class... Parameters, class... Args>
void InvokeSafe(const Event<Parameters...>& i_Event, Args&&... i_Values)
{
    i_Event.Raise(std::forward<Args>(i_Values)...);
}

/// Walks by index, so the action may grow the array.
template <class Array, class F>
void ForEach2(Array& i_Array, const F& i_Action)
{
    for (size_t i = 0; i < std::size(i_Array); ++i)
        InvokeSafe(i_Action, i_Array[i]);
}

/// A missing item (a null pointer, an empty handle) is never contained.
template <class Array, class T>
bool Contains(const Array& i_Array, const T& i_Item)
{
    if constexpr (std::is_convertible_v<const T&, const void*>)
        if (!i_Item)
            return false;
    return std::find(std::begin(i_Array), std::end(i_Array), i_Item) != std::end(i_Array);
}

/// Whether a value is its type's default: null, 0 or false.
template <class T>
bool IsTNull(const T& i_Value)
{
    if constexpr (requires { i_Value == T{}; })
        return i_Value == T{};
    else
        return false;
}
}

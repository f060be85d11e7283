#pragma once

#include "engine/core/Handle.h"

#include <array>
#include <cstring>
#include <functional>

/// Something to call later: `{this, &Screen::onClick}`, `{this, [this] { ... }}` or a bare function. Calling an empty
/// one does nothing, and neither does calling one whose `Tracked` receiver is gone.
template <class... Args>
class Callback
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>)
    Callback(F i_Function) : m_Function(std::move(i_Function))
    {
        if constexpr (std::is_pointer_v<F>)
            identify(i_Function);
    }

    template <class T, class F>
    Callback(T* i_Receiver, F i_Function) : m_Receiver(i_Receiver)
    {
        if constexpr (std::is_convertible_v<T*, const Tracked*>)
            m_Guard = static_cast<const Tracked*>(i_Receiver);
        if constexpr (std::is_member_function_pointer_v<F>)
        {
            // The receiver and the function are kept here, not in a function object, so that making one costs no
            // memory: a receiver and a member function together outgrow a function object's own room.
            identify(i_Function);
            m_CallMember = [](const Callback& i_Self, Args... i_Args) {
                F function;
                std::memcpy(&function, i_Self.m_Identity.data(), sizeof(F));
                auto* receiver = const_cast<T*>(static_cast<const T*>(i_Self.m_Receiver));
                (receiver->*function)(std::forward<Args>(i_Args)...);
            };
        }
        else
            m_Function = std::move(i_Function);
    }

    explicit operator bool() const { return (m_CallMember || m_Function) && !m_Guard.IsExpired(); }

    void operator()(Args... i_Args) const
    {
        if (!*this)
            return;
        if (m_CallMember)
            m_CallMember(*this, std::forward<Args>(i_Args)...);
        else
            m_Function(std::forward<Args>(i_Args)...);
    }

    /// The same receiver and the same named function. A lambda equals nothing.
    bool operator==(const Callback& i_Other) const
    {
        return m_Identity != Identity{} && m_Identity == i_Other.m_Identity && m_Receiver == i_Other.m_Receiver &&
               m_Guard.Id() == i_Other.m_Guard.Id();
    }

    const void* Receiver() const { return m_Receiver; }

private:
    using Identity = std::array<uintptr_t, 2>;

    template <class F>
    void identify(F i_Function)
    {
        static_assert(sizeof(F) <= sizeof(Identity));
        std::memcpy(m_Identity.data(), &i_Function, sizeof(F));
    }

    std::function<void(Args...)> m_Function;
    void (*m_CallMember)(const Callback&, Args...) = nullptr; ///< Set instead of the function for a member function.
    const void* m_Receiver = nullptr;
    Handle<const Tracked> m_Guard;
    Identity m_Identity{};
};

#pragma once

#include "engine/core/Tracked.h"

#include <type_traits>

/// A reference that reads as empty once its object is destroyed. It converts to and from `T*`. `T` may be an
/// interface of the object, and need only be complete where a handle is made from a pointer.
template <class T>
class Handle
{
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}

    Handle(T* i_Object)
    {
        const Tracked* tracked = nullptr;
        if constexpr (std::is_base_of_v<Tracked, T>)
            tracked = i_Object;
        else
            tracked = dynamic_cast<const Tracked*>(i_Object);
        if (!tracked)
            return;
        m_Object = i_Object;
        m_Slot = tracked->m_Slot;
        m_Id = tracked->m_Id;
    }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(const Handle<U>& i_Other) : Handle(static_cast<T*>(i_Other.Get()))
    {
    }

    T* Get() const { return Tracked::s_IdInSlot[m_Slot] == m_Id ? m_Object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// The instance id of the object, also after it is gone; 0 when never set.
    int Id() const { return m_Id; }

    /// It did refer to an object, and that object is gone.
    bool IsExpired() const { return m_Id != 0 && !Get(); }

private:
    T* m_Object = nullptr;
    uint32_t m_Slot = 0;
    int m_Id = 0;
};

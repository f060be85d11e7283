#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// Keeps objects that are costly to make for use again, last in first out. T is a handle or a pointer.
template <typename T>
class ObjectPool
{
public:
    using Hook = std::function<void(const T&)>;

    /// The hooks may be empty. Create may give an empty T, which Get passes on and does not count.
    ObjectPool(std::function<T()> i_Create, Hook i_OnGet, Hook i_OnRelease, Hook i_OnDestroy, int i_Capacity,
               int i_MaxIdle)
        : m_Create(std::move(i_Create)), m_OnGet(std::move(i_OnGet)), m_OnRelease(std::move(i_OnRelease)),
          m_OnDestroy(std::move(i_OnDestroy)), m_MaxIdle(i_MaxIdle)
    {
        m_Idle.reserve(static_cast<std::size_t>(std::max(i_Capacity, 0)));
    }

    /// Objects that were destroyed while idle are passed over.
    T Get()
    {
        T item{};
        while (!item && !m_Idle.empty())
        {
            item = std::move(m_Idle.back());
            m_Idle.pop_back();
            if (!item)
                --m_CountAll;
        }
        if (!item)
        {
            item = m_Create();
            if (item)
            {
                // Room for all that are out to come back, so that giving one back never allocates.
                const auto room = static_cast<std::size_t>(std::clamp(++m_CountAll, 0, std::max(m_MaxIdle, 0)));
                if (m_Idle.capacity() < room)
                    m_Idle.reserve(room);
            }
        }
        if (item && m_OnGet)
            m_OnGet(item);
        return item;
    }

    /// Ignores an object that is idle already or gone. With the pool full, the object is destroyed.
    void Release(T i_Item)
    {
        if (!i_Item || IsIdle(i_Item))
            return;
        if (m_OnRelease)
            m_OnRelease(i_Item);
        if (IsIdle(i_Item)) // The hook deactivated it, and it gave itself back.
            return;

        if (CountInactive() < m_MaxIdle)
        {
            m_Idle.push_back(std::move(i_Item));
            return;
        }
        --m_CountAll;
        if (m_OnDestroy)
            m_OnDestroy(i_Item);
    }

    bool IsIdle(const T& i_Item) const { return std::find(m_Idle.begin(), m_Idle.end(), i_Item) != m_Idle.end(); }

    /// Those that the pool made, less those destroyed since.
    int CountAll() const { return m_CountAll; }
    int CountInactive() const { return static_cast<int>(m_Idle.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    std::function<T()> m_Create;
    Hook m_OnGet;
    Hook m_OnRelease;
    Hook m_OnDestroy;
    std::vector<T> m_Idle;
    int m_MaxIdle;
    int m_CountAll = 0;
};

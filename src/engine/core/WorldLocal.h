#pragma once

#include <utility>

/// Static state that is put back to its first value when a world ends.
class WorldState
{
public:
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    static void ResetAll()
    {
        for (WorldState* state = s_First; state; state = state->m_Next)
            state->reset();
    }

protected:
    WorldState() : m_Next(std::exchange(s_First, this)) {}
    ~WorldState() = default;

private:
    virtual void reset() = 0;

    static inline constinit WorldState* s_First = nullptr;
    WorldState* m_Next;
};

/// A static variable that each world finds value-initialised: `static inline WorldLocal<int> s_Count;`, `++*s_Count`.
/// Only for variables of static storage.
template <class T>
class WorldLocal final : WorldState
{
public:
    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    void reset() override { m_Value = T{}; }

    T m_Value{};
};

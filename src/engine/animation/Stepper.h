#pragma once

#include "engine/scene/World.h"

#include <algorithm>

/// Calls `step` on the components added to it, in that order, in their class's `StepPhase` of each frame. A step may
/// add and remove components.
template <class T>
class Stepper final : public System
{
public:
    static void Add(T* i_Component) { World::Get<Stepper>().m_Components.push_back(i_Component); }

    static void Remove(T* i_Component)
    {
        std::ranges::replace(World::Get<Stepper>().m_Components, i_Component, static_cast<T*>(nullptr));
    }

    void Run(ePhase i_Phase) override
    {
        if (i_Phase != T::StepPhase)
            return;
        for (std::size_t i = 0, count = m_Components.size(); i < count; ++i)
            if (m_Components[i])
                m_Components[i]->step();
        std::erase(m_Components, nullptr);
    }

private:
    std::vector<T*> m_Components;
};

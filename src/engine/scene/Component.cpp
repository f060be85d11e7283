/*
 * Turns changes of a component's flag and of its object's activity into the created, enabled and
 * disabled hooks, by comparing the wanted state with the one last recorded. Routines and delayed
 * calls are grouped by the address of a member flag, so that one kind can be stopped without the
 * other.
 */
#include "engine/scene/Component.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/HookScheduler.h"

void Component::Describe(Fields<Component>& i_Fields)
{
    i_Fields.Add("Enabled", &Component::m_Enabled);
}

void Component::SetEnabled(bool i_Enabled)
{
    if (std::exchange(m_Enabled, i_Enabled) != i_Enabled)
        refresh();
}

Routine Component::StartRoutine(Routine i_Routine)
{
    if (i_Routine.IsDone())
        return i_Routine;
    i_Routine.State()->Group = &m_HasRoutines;
    m_HasRoutines = true;
    // On an inactive object the routine is stopped at once, since no deactivation will come to end
    // it.
    if (!m_Object->IsActiveInHierarchy())
        StopAllRoutines();
    return i_Routine;
}

void Component::StopAllRoutines()
{
    if (std::exchange(m_HasRoutines, false))
        Routines::StopGroup(&m_HasRoutines);
}

Routine Component::callLater(float i_Seconds, Callback<> i_Call, eClock i_Clock)
{
    Routine call = CallAfter(i_Seconds, std::move(i_Call), i_Clock);
    call.State()->Group = &m_HasCalls;
    m_HasCalls = true;
    return call;
}

void Component::CancelCalls()
{
    if (std::exchange(m_HasCalls, false))
        Routines::StopGroup(&m_HasCalls);
}

void Component::refresh()
{
    const Handle<Component> self = this;
    const auto isAwake = [this] { return m_Object->IsActiveInHierarchy() && !m_IsDying; };
    if (!m_IsCreated && isAwake())
    {
        m_IsCreated = true;
        OnCreated();
        // `OnCreated` may destroy this component, and then no member may be read.
        if (!self)
            return;
    }
    if (!isAwake())
        StopAllRoutines();

    const bool shouldRun = m_Enabled && isAwake();
    // Recorded before the hook runs, so that a hook that calls `SetEnabled` compares against the
    // new state.
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun)
    {
        World::Get<HookScheduler>().Enlist(*this);
        OnEnabled();
    }
    else
        OnDisabled();
}

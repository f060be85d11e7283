/*
 * Calls components' hooks sorted by execution order, then by handle id. `Component::refresh`
 * enlists a component when it starts to run; `RunHook` first delivers the pending first frames,
 * then merges the newcomers, calls the hook and compacts its list in the same pass. `Refresh`
 * works apart from these lists: it gathers the components under objects whose activity changed
 * into a batch, sorts it and refreshes each.
 */
#include "engine/scene/HookScheduler.h"

#include "engine/scene/Scene.h"

#include <algorithm>

HookScheduler::Entry::Entry(Component& i_Component)
    : Target(&i_Component), Order(i_Component.ClassInfo().Schedule.Order)
{
}

bool HookScheduler::Entry::operator<(const Entry& i_Other) const
{
    return Order != i_Other.Order ? Order < i_Other.Order : Target.Id() < i_Other.Target.Id();
}

void HookScheduler::Enlist(Component& i_Component)
{
    if (!i_Component.m_HadFirstFrame)
        m_AwaitingFirstFrame.emplace_back(i_Component);

    const HookSchedule& schedule = i_Component.ClassInfo().Schedule;
    const bool overrides[] = {schedule.OnFixedStep, schedule.OnFrame, schedule.OnLateFrame};
    for (size_t hook = 0; hook < std::size(m_Hooks); ++hook)
    {
        // The bit marks a component that already has an entry, so disabling and enabling it
        // between two passes doesn't list it twice. `OnFrame`, hook 1, uses the value 2.
        if (overrides[hook] && !(i_Component.m_ListedHooks & (1 << hook)))
        {
            i_Component.m_ListedHooks |= 1 << hook;
            m_Hooks[hook].Newcomers.emplace_back(i_Component);
        }
    }
}

void HookScheduler::RunFirstFrames()
{
    std::vector<Entry>& waiting = m_AwaitingFirstFrame;
    while (!waiting.empty())
    {
        std::sort(waiting.begin(), waiting.end());
        // Only the sorted front is walked. What a hook enlists lands behind `count` and is sorted
        // in the next round; indexing survives the growth of the vector.
        const auto count = std::ssize(waiting);
        for (ptrdiff_t i = 0; i < count; ++i)
        {
            Component* component = waiting[i].Target;
            // A component that was enlisted twice gets the hook once, as the exchange lets only
            // the first entry through. One that is disabled by now loses its entry, and `Enlist`
            // adds it again later.
            if (component && component->m_IsRunning && !component->m_IsDoomed && !component->m_Object->IsDoomed() &&
                !std::exchange(component->m_HadFirstFrame, true))
                component->OnFirstFrame();
        }
        waiting.erase(waiting.begin(), waiting.begin() + count);
    }
}

void HookScheduler::RunHook(eFrameHook i_Hook)
{
    RunFirstFrames();

    const auto index = static_cast<size_t>(i_Hook);
    auto& [entries, newcomers] = m_Hooks[index];
    if (!newcomers.empty())
    {
        entries.insert(entries.end(), newcomers.begin(), newcomers.end());
        newcomers.clear();
        std::sort(entries.begin(), entries.end());
    }

    constexpr void (Component::*Hooks[])() = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    size_t kept = 0;
    // The entry is a copy because the loop writes kept entries over the front of the same vector.
    // With A, B, C and B disabled, C moves to slot 1 and `kept` ends at 2.
    for (const Entry entry : entries)
    {
        Component* component = entry.Target;
        if (!component)
            continue;
        if (!component->m_IsRunning)
        {
            // Without this, `Enlist` would take the component for listed and its hook would stay
            // silent after it is enabled again.
            component->m_ListedHooks &= ~(1 << index);
            continue;
        }
        entries[kept++] = entry;
        if (component->m_HadFirstFrame)
            (component->*Hooks[index])();
    }
    entries.erase(entries.begin() + static_cast<ptrdiff_t>(kept), entries.end());
}

void HookScheduler::Refresh(SceneObject& i_Root)
{
    // A nested call appends its batch behind this one and removes it before returning, so the
    // indices from `first` on stay valid.
    const auto first = std::ssize(m_Batches);
    gather(i_Root);
    std::sort(m_Batches.begin() + first, m_Batches.end());
    for (auto i = first; i < std::ssize(m_Batches); ++i)
        if (Component* component = m_Batches[i].Target)
            component->refresh();
    m_Batches.erase(m_Batches.begin() + first, m_Batches.end());
}

void HookScheduler::gather(SceneObject& i_Object)
{
    // Children take their activity from this object's, so where it hasn't changed the subtree
    // needs no visit. The whole subtree is settled before the first hook of the batch runs.
    if (!i_Object.updateActivity())
        return;
    for (const auto& component : i_Object.Components())
        m_Batches.emplace_back(*component);
    for (SceneObject* child : i_Object.Children())
        gather(*child);
}

void HookScheduler::Broadcast(FunctionRef<void(Component&)> i_Call)
{
    std::vector<Entry> entries;
    for (Component* component : Scene::FindAll<Component>())
        entries.emplace_back(*component);
    std::sort(entries.begin(), entries.end());
    for (const Entry& entry : entries)
        if (entry.Target && entry.Target->m_IsRunning)
            i_Call(*entry.Target);
}

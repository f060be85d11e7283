/*
 * Answers component look-ups from a list kept per object, and searches the object itself only when
 * the kind is not yet listed.
 */
#include "framework/utils/ComponentCache.h"

namespace
{
/// The game never unloads its scene, so entries are also pruned once this many have been added.
constexpr size_t EntriesBetweenPrunings = 256;
}

Component* ComponentCache::Get(SceneObject* i_Object, const Kind& i_Kind)
{
    if (!i_Object)
        return nullptr;
    Cache& entry = entryOf(*i_Object);
    for (const auto& [kind, component] : entry.Components)
    {
        if (kind == i_Kind.Class)
            return component;
    }
    for (const auto& component : i_Object->Components())
    {
        if (i_Kind.Matches(*component))
            return entry.Components.emplace_back(i_Kind.Class, component.get()).second;
    }
    return nullptr;
}

Component* ComponentCache::Add(SceneObject* i_Object, const TypeInfo& i_Class)
{
    Component* added = i_Object ? i_Object->AddComponent(i_Class) : nullptr;
    if (!added)
        return nullptr;
    auto& components = entryOf(*i_Object).Components;
    // Only the exact class is replaced: a base class or interface cached earlier keeps its
    // component.
    std::erase_if(components, [&](const auto& i_Cached) { return i_Cached.first == *i_Class.Class; });
    components.emplace_back(*i_Class.Class, added);
    return added;
}

void ComponentCache::Prune()
{
    std::erase_if(m_Entries, [](const auto& i_Entry) { return !i_Entry.second.Reference; });
    m_SizeAfterPruning = m_Entries.size();
}

ComponentCache::Cache& ComponentCache::entryOf(SceneObject& i_Object)
{
    // Pruning comes before the look-up, so it cannot remove the entry returned below. After a
    // pruning that left 40 entries, the next one comes once there are 297.
    if (m_Entries.size() > m_SizeAfterPruning + EntriesBetweenPrunings)
        Prune();
    return m_Entries.try_emplace(i_Object.InstanceId(), Cache{&i_Object, {}}).first->second;
}

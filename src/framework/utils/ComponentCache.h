#pragma once

#include "engine/scene/Component.h"

#include <typeindex>
#include <unordered_map>

/// Remembers, for each scene object, its component of each kind that was asked for. See CacheUtils.h.
class ComponentCache
{
public:
    /// A class or interface of components.
    struct Kind
    {
        std::type_index Class;
        bool (*Matches)(Component&);
    };

    /// Null for a cached component that is gone: it is not looked for again. A miss is not remembered.
    Component* Get(SceneObject* i_Object, const Kind& i_Kind);
    /// Replaces what was cached for that class.
    Component* Add(SceneObject* i_Object, const TypeInfo& i_Class);

    /// Drops the entries of destroyed objects.
    void Prune();
    size_t Size() const { return m_Entries.size(); }

private:
    struct Cache
    {
        Handle<SceneObject> Reference;
        std::vector<std::pair<std::type_index, Handle<Component>>> Components;
    };

    Cache& entryOf(SceneObject& i_Object);

    std::unordered_map<int, Cache> m_Entries; ///< By instance id.
    size_t m_SizeAfterPruning = 0;
};

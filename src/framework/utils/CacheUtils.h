#pragma once

#include "engine/core/WorldLocal.h"
#include "framework/utils/ComponentCache.h"

/// Cached component look-ups on the object itself, by object or by any of its components. Null gives null. Each
/// `Owner` has a cache of its own. `Add` and `Require` need Fields.h.
template <class Owner>
class TCacheUtils
{
public:
    /// Either way of naming an object.
    struct Target
    {
        Target(std::nullptr_t) {}
        Target(SceneObject* i_Object) : Object(i_Object) {}
        Target(const Component* i_Component) : Object(i_Component ? i_Component->GetSceneObject() : nullptr) {}
        template <class T>
        Target(const Handle<T>& i_Handle) : Target(i_Handle.Get())
        {
        }

        SceneObject* Object = nullptr;
    };

    /// Empties the cache, and has it pruned whenever a scene unloads.
    static void OnSubsystemsInit();

    static Component* Get(Target i_Target, const ComponentCache::Kind& i_Kind)
    {
        return s_Cache->Get(i_Target.Object, i_Kind);
    }

    static Component* Add(Target i_Target, const TypeInfo& i_Class) { return s_Cache->Add(i_Target.Object, i_Class); }

    /// The existing component of the kind, or else a new one of the class.
    static Component* Require(Target i_Target, const ComponentCache::Kind& i_Kind, const TypeInfo& i_Class)
    {
        Component* existing = Get(i_Target, i_Kind);
        return existing ? existing : Add(i_Target, i_Class);
    }

    template <class T>
    static ComponentCache::Kind KindOf()
    {
        return {typeid(T), [](Component& i_Component) { return dynamic_cast<T*>(&i_Component) != nullptr; }};
    }

    template <class T>
    static T* Get(Target i_Target)
    {
        Component* found = Get(i_Target, KindOf<T>());
        if constexpr (requires { static_cast<T*>(found); })
            return static_cast<T*>(found);
        else
            return dynamic_cast<T*>(found);
    }

    template <class T>
    static T* Add(Target i_Target)
    {
        return static_cast<T*>(Add(i_Target, TypeOf<T>()));
    }

    template <class T>
    static T* Require(Target i_Target)
    {
        return static_cast<T*>(Require(i_Target, KindOf<T>(), TypeOf<T>()));
    }

    static void Prune() { s_Cache->Prune(); }
    /// How many objects have an entry.
    static size_t Size() { return s_Cache->Size(); }

private:
    static inline WorldLocal<ComponentCache> s_Cache;
};

namespace Ravix::Utils
{
class CacheUtils final : public TCacheUtils<CacheUtils>
{
};
}

namespace Ravix::Commands
{
class CacheUtils final : public TCacheUtils<CacheUtils>
{
};
}

#pragma once

#include "engine/core/BlockPool.h"
#include "engine/scene/Component.h"

namespace Ravix::Commands
{
/// Who acts and on whom. Copies are the same context, so a change shows in all of them; `Clone` makes another.
/// Every command run and strike makes one, so its memory is reused.
class Args
{
public:
    /// An object, named by itself or by any of its components.
    struct Party
    {
        Party(std::nullptr_t) {}
        Party(SceneObject* i_Object) : Object(i_Object) {}
        Party(const Component* i_Component) : Object(i_Component ? i_Component->GetSceneObject() : nullptr) {}
        template <class T>
        Party(const Handle<T>& i_Handle) : Party(i_Handle.Get())
        {
        }

        SceneObject* Object = nullptr;
    };

    Args() : Args(nullptr, nullptr) {}
    /// The one object is both self and target.
    explicit Args(Party i_Target) : Args(i_Target, i_Target) {}
    Args(Party i_Self, Party i_Target);

    Args Clone() const { return {Self(), Target()}; }

    SceneObject* Self() const { return m_Sides->Self.Object; }
    SceneObject* Target() const { return m_Sides->Target.Object; }
    /// These keep the side's cached components; `ChangeSelf` and `ChangeTarget` forget them.
    void SetSelf(SceneObject* i_Self) { m_Sides->Self.Object = i_Self; }
    void SetTarget(SceneObject* i_Target) { m_Sides->Target.Object = i_Target; }
    void ChangeSelf(Party i_Self) { m_Sides->Self.Change(i_Self.Object); }
    void ChangeTarget(Party i_Target) { m_Sides->Target.Change(i_Target.Object); }

    /// Cached by class alone: once one is found, it is the answer with or without `i_InChildren`.
    template <class T>
    T* GetComponentFromSelf(bool i_InChildren = false) const
    {
        return m_Sides->Self.Get<T>(i_InChildren);
    }

    template <class T>
    T* GetComponentFromTarget(bool i_InChildren = false) const
    {
        return m_Sides->Target.Get<T>(i_InChildren);
    }

private:
    struct Side
    {
        void Change(SceneObject* i_Object);
        Handle<Component>& CacheOf(const std::type_info& i_Class);

        template <class T>
        T* Get(bool i_InChildren)
        {
            if (!Object)
                return nullptr;
            Handle<Component>& cached = CacheOf(typeid(T));
            if (!cached)
                cached = dynamic_cast<Component*>(i_InChildren ? Object->GetComponentInChildren<T>()
                                                               : Object->GetComponent<T>());
            return dynamic_cast<T*>(cached.Get());
        }

        Handle<SceneObject> Object;
        std::vector<std::pair<const std::type_info*, Handle<Component>>,
                    PoolAllocator<std::pair<const std::type_info*, Handle<Component>>>>
            Components;
    };

    struct Sides
    {
        Side Self;
        Side Target;
    };

    std::shared_ptr<Sides> m_Sides;
};
}

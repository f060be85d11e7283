#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/data/TypeInfo.h"
#include "engine/scene/SceneObject.h"

/// Behaviour attached to a scene object. Hooks run by `ExecutionOrder`, then by creation order; a class pays only for
/// the per-frame hooks that it overrides. Constructors only set defaults: they also run for templates and tools.
class Component : public Object
{
public:
    using AlwaysDescribed = Component;

    /// A class declares its own to move its hooks, and those of its subclasses: lower values run first.
    static constexpr int ExecutionOrder = 0;

    static void Describe(Fields<Component>& i_Fields);

    /// Once, as it joins its object (templates too), which allocates anyway: the moment to make room in what it
    /// will later join, so that enabling it allocates nothing.
    virtual void OnAttached() {}
    /// Once, when its object is first active.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first of its per-frame hooks.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// Only if `OnCreated` ran. All that is destroyed together is disabled by then, and none of it is gone yet.
    virtual void OnDestroying() {}
    virtual void OnAppFocus(bool /*i_FocusStatus*/) {}
    virtual void OnAppPause(bool /*i_PauseStatus*/) {}
    virtual void OnAppQuit() {}

    /// On the template, after each file that holds the component is loaded. Copies get the outcome through their
    /// fields.
    virtual void OnEditorValidate() { SetRefs(); }
    virtual void SetRefs() {}

    SceneObject* GetSceneObject() const { return m_Object; }
    Transform* GetTransform() const { return m_Object->GetTransform(); }
    const std::string& Name() const override { return m_Object->Name(); }
    const TypeInfo& ClassInfo() const { return *m_Class; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool i_Enabled);
    /// Between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    template <class T>
    T* GetComponent() const
    {
        return m_Object->GetComponent<T>();
    }

    template <class T>
    T* GetComponentInChildren(bool i_IncludeInactive = false) const
    {
        return m_Object->GetComponentInChildren<T>(i_IncludeInactive);
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool i_IncludeInactive = false) const
    {
        return m_Object->GetComponentsInChildren<T>(i_IncludeInactive);
    }

    template <class T>
    T* GetComponentInParent() const
    {
        return m_Object->GetComponentInParent<T>();
    }

    /// Has a routine end when the object is deactivated, and not only when it is destroyed.
    Routine StartRoutine(Routine i_Routine);
    void StopAllRoutines();

    /// A delayed call that outlasts deactivation and ends with the component: a member function or a lambda.
    template <class F>
    Routine CallLater(float i_Seconds, F i_Function, eClock i_Clock = eClock::Scaled)
    {
        return callLater(i_Seconds, Callback<>(this, std::move(i_Function)), i_Clock);
    }

    template <class T, class R>
    Routine CallLater(float i_Seconds, R (T::*i_Function)(), eClock i_Clock = eClock::Scaled)
    {
        return callLater(i_Seconds, Callback<>(static_cast<T*>(this), i_Function), i_Clock);
    }

    void CancelCalls();

    template <class T>
    static constexpr HookSchedule ScheduleOf()
    {
        // An override changes the member pointer's class, or makes it inaccessible from here.
        using Inherited = void (Component::*)();
        return {T::ExecutionOrder, !requires {requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>;
    }
    , !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; },
        !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; }
};
}

private:
friend class HookScheduler;
friend class Scene;
friend class SceneObject;

/// Runs whichever of `OnCreated`, `OnEnabled` and `OnDisabled` are due.
void refresh();
Routine callLater(float i_Seconds, Callback<> i_Call, eClock i_Clock);

SceneObject* m_Object = nullptr;
const TypeInfo* m_Class = nullptr;
bool m_Enabled = true;
bool m_IsCreated = false;
bool m_IsRunning = false;
bool m_HadFirstFrame = false;
bool m_IsDoomed = false; ///< Goes at the end of the frame.
bool m_IsDying = false;  ///< Is going now.
bool m_HasRoutines = false;
bool m_HasCalls = false;
uint8_t m_ListedHooks = 0;
}
;

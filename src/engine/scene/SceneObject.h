#pragma once

#include "engine/core/Object.h"
#include "engine/core/data/TypeInfo.h"

#include <memory>
#include <vector>

class Component;
class Transform;

enum class eObjectFlags
{
    None,
    HiddenAndUnsaved ///< The tools don't show or save it, and as a root it survives scene loads.
};

/// A named node of the scene, or of a template, with a transform and other components. The world owns it: make one
/// with `Create` or `Instantiate`, end it with `Destroy` (Scene.h). A template's objects are never active.
class SceneObject final : public Object
{
public:
    /// An empty, active object at its parent's origin. `i_TransformClass` picks a subclass of `Transform`.
    static SceneObject* Create(std::string i_Name = "Scene Object", Transform* i_Parent = nullptr,
                               const TypeInfo* i_TransformClass = nullptr);
    ~SceneObject() override;

    const std::string& Name() const override { return m_Name; }
    void SetName(std::string i_Name) { m_Name = std::move(i_Name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;

    int Layer() const { return m_Layer; }
    /// An unknown layer (-1) is ignored.
    void SetLayer(int i_Layer);
    void SetLayerRecursively(int i_Layer);
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string i_Tag) { m_Tag = std::move(i_Tag); }
    eObjectFlags Flags() const { return m_Flags; }
    void SetFlags(eObjectFlags i_Flags) { m_Flags = i_Flags; }

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActive; }
    /// The hooks of the whole subtree run inside the call.
    void SetActive(bool i_Active);

    bool IsTemplate() const { return m_IsTemplate; }
    /// `Destroy` was called on it, and it goes at the end of the frame.
    bool IsDoomed() const { return m_IsDoomed; }

    /// Counts only while the object is a root.
    void KeepAcrossScenes() { m_IsKept = true; }

    Transform* GetTransform() const { return m_Transform; }
    SceneObject* Parent() const { return m_Parent; }
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    /// Makes room for that many children, so that parenting up to that many here allocates nothing.
    void ReserveChildren(std::size_t i_Count) { m_Children.reserve(i_Count); }
    /// By a path of direct children's names; ".." is the parent.
    SceneObject* FindChild(std::string_view i_Path) const;
    /// By name at any depth: direct children first, then depth first. With a path, by its first name.
    SceneObject* FindDescendant(std::string_view i_Path) const;
    /// True for the object itself too.
    bool IsWithin(const SceneObject* i_Ancestor) const;

    /// On an active object, `OnCreated` and `OnEnabled` run inside the call. Needs Fields.h.
    template <class T>
    T* AddComponent()
    {
        return static_cast<T*>(attach(new T(), TypeOf<T>()));
    }

    /// Null if the class is not a component.
    Component* AddComponent(const TypeInfo& i_Class);

    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// In all the searches, `T` may be an interface.
    template <class T>
    T* GetComponent() const
    {
        T* found = nullptr;
        visitOwn([&](Component* i_Component) { return (found = Cast<T>(i_Component)) != nullptr; });
        return found;
    }

    /// The object itself, active or not, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool i_IncludeInactive = false) const
    {
        T* found = nullptr;
        Visit([&](Component* i_Component) { return (found = Cast<T>(i_Component)) != nullptr; }, i_IncludeInactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool i_IncludeInactive = false) const
    {
        std::vector<T*> found;
        Visit([&](Component* i_Component) { return Collect(i_Component, found); }, i_IncludeInactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        visitOwn([&](Component* i_Component) { return Collect(i_Component, found); });
        return found;
    }

    /// The object itself, then its ancestors.
    template <class T>
    T* GetComponentInParent() const
    {
        T* found = GetComponent<T>();
        return found || !m_Parent ? found : m_Parent->GetComponentInParent<T>();
    }

    /// Answers true to end a walk. It must not change the hierarchy.
    using Visitor = FunctionRef<bool(Component*)>;
    /// Walks the subtree's components depth first; true if the visitor ended the walk.
    bool Visit(Visitor i_Visitor, bool i_IncludeInactive) const;

private:
    friend class HookScheduler;
    friend class Scene;
    friend class Template;
    friend class Transform;

    SceneObject() = default;

    template <class T, class C>
    static T* Cast(C* i_Component)
    {
        return dynamic_cast<T*>(i_Component);
    }

    template <class T>
    static bool Collect(Component* i_Component, std::vector<T*>& o_Found)
    {
        if (T* match = Cast<T>(i_Component))
            o_Found.push_back(match);
        return false;
    }

    /// An object that is nowhere until `link`, and not active until `refresh`.
    static SceneObject* make(std::string i_Name, bool i_IsTemplate, const TypeInfo* i_TransformClass);
    /// A copy of the subtree, not yet refreshed, with references inside the subtree pointing at the copies.
    SceneObject* copy(SceneObject* i_Parent, bool i_IsTemplate) const;
    SceneObject* copyShape(bool i_IsTemplate, CopyMap& o_Copies) const;

    Component* attach(Component* i_Component, const TypeInfo& i_Class);
    bool visitOwn(Visitor i_Visitor) const;
    /// The parent's list of children, or the scene's roots; null for the root of a template.
    std::vector<SceneObject*>* siblings() const;
    void link(SceneObject* i_Parent);
    void unlink();
    void refresh();
    /// True if `IsActiveInHierarchy` changed.
    bool updateActivity();

    std::string m_Name;
    std::string m_Tag;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<SceneObject*> m_Children; ///< Owned.
    SceneObject* m_Parent = nullptr;
    Transform* m_Transform = nullptr;
    int m_Layer = 0;
    eObjectFlags m_Flags = eObjectFlags::None;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
    bool m_IsTemplate = false;
    bool m_IsKept = false;
    bool m_IsDoomed = false;
    bool m_IsDying = false;
};

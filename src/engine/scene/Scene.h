#pragma once

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

/// The live objects of the world.
class Scene final : public System
{
public:
    /// Replaces every root that is not kept across scenes by a copy of the template. In mid-frame it waits for the
    /// frame's end. False, with the scene left as it was, if the file holds no template.
    static bool Load(std::string_view i_Path);
    static inline StaticEvent<> Unloaded;

    /// True while a scene, or the world, is being torn down.
    static bool IsUnloading() { return World::Get<Scene>().m_IsUnloading; }

    static const std::vector<SceneObject*>& Roots() { return World::Get<Scene>().m_Roots; }
    /// The first object, active or not, whose path ends in the given one.
    static SceneObject* FindObject(std::string_view i_Path);
    static int ObjectCount();

    /// Depth first among the active objects, whether or not the component has woken yet.
    template <class T>
    static T* Find(bool i_IncludeInactive = false)
    {
        for (const SceneObject* root : Roots())
            if (i_IncludeInactive || root->IsActiveSelf())
                if (T* found = root->GetComponentInChildren<T>(i_IncludeInactive))
                    return found;
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll(bool i_IncludeInactive = false)
    {
        std::vector<T*> found;
        for (const SceneObject* root : Roots())
            if (i_IncludeInactive || root->IsActiveSelf())
                root->Visit([&](Component* i_Each) { return SceneObject::Collect(i_Each, found); }, i_IncludeInactive);
        return found;
    }

    /// Behind `Instantiate`. `i_Prepare` sees the copy before any of its hooks run.
    static SceneObject* Copy(const SceneObject* i_Original, Transform* i_Parent,
                             FunctionRef<void(SceneObject&)> i_Prepare);
    /// The component of a copied object that stands where the original does on its own object.
    static Component* Counterpart(const Component& i_Original, const SceneObject* i_Copy);

private:
    friend class SceneObject;
    friend class World;
    friend void Destroy(Object*);
    friend void DestroyNow(Object*);

    void endFrame();
    void tearDown();
    void load(const SceneObject& i_Template);
    void doom(Object& i_Object);
    static void destroy(SceneObject& i_Object);
    static void destroy(Component& i_Component);
    static void sayFarewell(Component& i_Component);

    std::vector<SceneObject*> m_Roots; ///< Owned.
    std::vector<Handle<Object>> m_Doomed;
    Handle<SceneObject> m_NextScene;
    bool m_HasLoaded = false;
    bool m_IsUnloading = false;
};

/// Destroys a scene object with its subtree, a component or an asset made at run time, at the end of the frame.
/// Handles to it then read as empty. Null is ignored.
void Destroy(Object* i_Object);
/// The same after some scaled time.
void Destroy(Object* i_Object, float i_Delay);
/// The same at once: for tools, and for objects that nothing up the call stack is using.
void DestroyNow(Object* i_Object);

/// Deep-copies a template or a live object, names the copy "...(Clone)", and wakes it inside the call. This form keeps
/// the original's local pose. Null gives null.
SceneObject* Instantiate(const SceneObject* i_Original, Transform* i_Parent = nullptr);
/// This form gives the copy a world pose before it wakes.
SceneObject* Instantiate(const SceneObject* i_Original, const Vector3& i_Position, const Quaternion& i_Rotation,
                         Transform* i_Parent = nullptr);

/// Copies a component's whole object, with either placement, and returns that component of the copy.
template <std::derived_from<Component> T, class... Placement>
T* Instantiate(const T* i_Original, Placement&&... i_Placement)
{
    if (!i_Original)
        return nullptr;
    const SceneObject* copy = Instantiate(i_Original->GetSceneObject(), i_Placement...);
    return static_cast<T*>(Scene::Counterpart(*i_Original, copy));
}

template <std::derived_from<Component> T, class... Placement>
T* Instantiate(const Handle<T>& i_Original, Placement&&... i_Placement)
{
    return Instantiate(i_Original.Get(), i_Placement...);
}

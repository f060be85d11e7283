/*
 * Runs the life of the scene's objects from loading and copying to destruction. A load in
 * mid-frame waits for `endFrame`, which first destroys what `Destroy` has doomed. Objects and
 * components go by the same steps: they are marked as dying, refreshed so that `OnDisabled` runs,
 * given their farewell, and freed. A hook may destroy more in between, so handles are held across
 * the calls and checked again after them.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/assets/Resources.h"

#include <algorithm>

namespace
{
/// The components that destructions are saying farewell to, by depth, kept so that destroying allocates nothing.
std::vector<std::vector<Handle<Component>>> s_Farewells;
size_t s_FarewellDepth = 0;

// Inactive objects count as well: a root with two childless children gives 3.
int CountSubtree(const std::vector<SceneObject*>& i_Objects)
{
    int count = 0;
    for (const SceneObject* object : i_Objects)
        count += 1 + CountSubtree(object->Children());
    return count;
}

Routine DestroyLater(Object* i_Object, float i_Delay)
{
    co_await WaitSeconds(i_Delay);
    Destroy(i_Object);
}
}

bool Scene::Load(std::string_view i_Path)
{
    Scene& scene = World::Get<Scene>();
    // Runs ahead of the first load, and only once, even if that load finds no template.
    if (!std::exchange(scene.m_HasLoaded, true))
        World::startUp(eStartUp::BeforeFirstScene);

    SceneObject* source = Resources::Load<SceneObject>(i_Path);
    // A second request in the same frame replaces the first, so the last one wins.
    if (source && World::IsInFrame())
        scene.m_NextScene = source;
    else if (source)
        scene.load(*source);
    return source != nullptr;
}

SceneObject* Scene::FindObject(std::string_view i_Path)
{
    const std::string_view first = i_Path.substr(0, i_Path.find('/'));
    for (SceneObject* root : Roots())
    {
        SceneObject* found = nullptr;
        // For "A/B", a root named "A" is asked for its child "B". If that fails, the whole path is
        // looked for below the root, so "X/A/B" is found too.
        if (root->Name() == first)
            found = first == i_Path ? root : root->FindChild(i_Path.substr(first.size() + 1));
        if (!found)
            found = root->FindDescendant(i_Path);
        if (found)
            return found;
    }
    return nullptr;
}

int Scene::ObjectCount()
{
    return CountSubtree(Roots());
}

SceneObject* Scene::Copy(const SceneObject* i_Original, Transform* i_Parent, FunctionRef<void(SceneObject&)> i_Prepare)
{
    if (!i_Original)
        return nullptr;
    SceneObject* parent = i_Parent ? i_Parent->GetSceneObject() : nullptr;
    // A copy placed under a template becomes part of it, and so stays inactive.
    const Handle<SceneObject> copy = i_Original->copy(parent, parent && parent->IsTemplate());
    copy->SetName(i_Original->Name() + "(Clone)");
    i_Prepare(*copy);
    copy->refresh();
    // Null if a hook that ran during the refresh has destroyed the copy.
    return copy;
}

Component* Scene::Counterpart(const Component& i_Original, const SceneObject* i_Copy)
{
    const auto& originals = i_Original.GetSceneObject()->Components();
    // Copying adds components in the original's order, so the same index finds the match. The
    // class check below gives null where a hook has shifted the copy's list and another class
    // stands there.
    const auto index = std::ranges::find(originals, &i_Original, &std::unique_ptr<Component>::get) - originals.begin();
    if (!i_Copy || index >= std::ssize(i_Copy->Components()))
        return nullptr;
    Component* counterpart = i_Copy->Components()[index].get();
    return &counterpart->ClassInfo() == &i_Original.ClassInfo() ? counterpart : nullptr;
}

void Scene::endFrame()
{
    // Hooks may doom more while this runs, which the growing size takes into the same pass.
    // Something doomed twice, or freed with its parent, leaves an empty handle, which `DestroyNow`
    // ignores.
    for (size_t i = 0; i < m_Doomed.size(); ++i)
        DestroyNow(m_Doomed[i]);
    m_Doomed.clear();
    // Emptied before loading, so that a request made by a hook during the load is not wiped out
    // afterwards.
    if (const SceneObject* next = std::exchange(m_NextScene, nullptr))
        load(*next);
}

void Scene::tearDown()
{
    m_IsUnloading = true;
    // Everything is disabled before anything goes, so that `OnDisabled` still finds what it subscribed to.
    for (const Handle<SceneObject>& root : std::vector<Handle<SceneObject>>(m_Roots.rbegin(), m_Roots.rend()))
    {
        if (!root)
            continue;
        // A dying root counts as inactive, and its subtree follows, so the refresh disables
        // everything below it.
        root->m_IsDying = true;
        root->refresh();
    }
    // The destructor takes the object out of `m_Roots`, which is what ends the loop.
    while (!m_Roots.empty())
        destroy(*m_Roots.back());
}

void Scene::load(const SceneObject& i_Template)
{
    // A copy of the list, because destroying roots shrinks `m_Roots`. The newest go first, and a
    // root that went along with another is skipped by its empty handle.
    const std::vector<Handle<SceneObject>> roots(m_Roots.rbegin(), m_Roots.rend());
    m_IsUnloading = true;
    for (const Handle<SceneObject>& root : roots)
        if (root && !root->m_IsKept && root->Flags() != eObjectFlags::HiddenAndUnsaved)
            destroy(*root);
    m_IsUnloading = false;
    // Not raised when there were no roots before, as on a first load into an empty world. Roots
    // that were kept count as well.
    if (!roots.empty())
        Unloaded.Raise();
    // Replaces the name ending in "(Clone)" before the hooks can see it.
    Copy(&i_Template, nullptr, [&](SceneObject& i_Root) { i_Root.SetName(i_Template.Name()); });
}

void Scene::doom(Object& i_Object)
{
    if (auto* object = dynamic_cast<SceneObject*>(&i_Object))
        object->m_IsDoomed = true;
    else if (auto* component = dynamic_cast<Component*>(&i_Object))
        component->m_IsDoomed = true;
    // Until the frame's end the flag only holds back `OnFirstFrame`; the other hooks go on. Assets
    // carry no flag here and are just listed.
    m_Doomed.emplace_back(&i_Object);
}

void Scene::destroy(SceneObject& i_Object)
{
    const Handle<SceneObject> object = &i_Object;
    object->m_IsDying = true;
    object->refresh();
    // `OnDisabled` may already have destroyed the object.
    if (!object)
        return;

    // A farewell may destroy other objects at once, so each depth of that has its own list.
    const size_t depth = s_FarewellDepth++;
    if (s_Farewells.size() == depth)
        s_Farewells.emplace_back();
    object->Visit(
        [depth](Component* i_Component) {
            s_Farewells[depth].emplace_back(i_Component);
            return false;
        },
        true);
    // The list is looked up anew at each step, since a deeper destruction may add a list to
    // `s_Farewells` and move the others. Components that are gone, or no longer below this object,
    // are passed over.
    for (size_t i = 0; i < s_Farewells[depth].size(); ++i)
        if (const Handle<Component> component = s_Farewells[depth][i];
            component && component->m_Object->IsWithin(object))
            sayFarewell(*component);
    s_Farewells[depth].clear();
    --s_FarewellDepth;
    // If a farewell has destroyed the object, the handle gives null and nothing is deleted twice.
    delete object.Get();
}

void Scene::destroy(Component& i_Component)
{
    const Handle<Component> component = &i_Component;
    component->m_IsDying = true;
    component->refresh();
    if (component)
        sayFarewell(*component);
    if (!component)
        return;

    auto& components = component->m_Object->m_Components;
    // Searched only now, because the hooks above may have changed the list.
    const auto found = std::ranges::find(components, &i_Component, &std::unique_ptr<Component>::get);
    // Taken out of the list before it is freed at the end of the scope, so its destructor doesn't
    // run while the object still lists it.
    const std::unique_ptr<Component> removed = std::move(*found);
    components.erase(found);
    removed->Untrack();
}

void Scene::sayFarewell(Component& i_Component)
{
    const Handle<Component> component = &i_Component;
    // Keeps `refresh` from creating the component anew once `m_IsCreated` is cleared below.
    // Clearing that before the call makes `OnDestroying` run once, even if the hook destroys its
    // own component.
    component->m_IsDying = true;
    if (std::exchange(component->m_IsCreated, false))
        component->OnDestroying();
    if (!component)
        return;
    // After the hook, so that routines and calls it has started end too. Their groups are
    // addresses inside the component and must not outlast it.
    component->StopAllRoutines();
    component->CancelCalls();
}

void Destroy(Object* i_Object)
{
    if (i_Object)
        World::Get<Scene>().doom(*i_Object);
}

void Destroy(Object* i_Object, float i_Delay)
{
    if (i_Object)
        DestroyLater(i_Object, i_Delay);
}

void DestroyNow(Object* i_Object)
{
    auto* object = dynamic_cast<SceneObject*>(i_Object);
    auto* component = dynamic_cast<Component*>(i_Object);
    auto* asset = dynamic_cast<Asset*>(i_Object);
    // An object inside a template can go, but a template's root can't go this way. Nor can a
    // transform, which its object needs for as long as it lives.
    if (object && (object->Parent() || !object->IsTemplate()))
        Scene::destroy(*object);
    else if (component && component != component->GetTransform())
        Scene::destroy(*component);
    else if (i_Object && !(asset && Resources::Release(*asset)))
        Log::Error("{} can't be destroyed on its own", i_Object->ToString());
}

SceneObject* Instantiate(const SceneObject* i_Original, Transform* i_Parent)
{
    return Scene::Copy(i_Original, i_Parent, [](SceneObject&) {});
}

SceneObject* Instantiate(const SceneObject* i_Original, const Vector3& i_Position, const Quaternion& i_Rotation,
                         Transform* i_Parent)
{
    // The copy is already linked to its parent here, so the world pose is set against the right
    // parent.
    return Scene::Copy(i_Original, i_Parent,
                       [&](SceneObject& i_Copy) { i_Copy.GetTransform()->SetPose(i_Position, i_Rotation); });
}

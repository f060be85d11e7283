/*
 * Builds, copies, searches and frees the tree of objects, and works out which of them are active.
 * `make` gives an unlinked object with its transform, `link` puts it among its parent's children
 * or the scene's roots, and `refresh` then wakes it through the scheduler. `m_IsActive` is a
 * stored result, renewed by `updateActivity` from the object's own flags and its parent's stored
 * result, so a parent must be renewed before its children.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/HookScheduler.h"
#include "engine/scene/Scene.h"

#include <algorithm>

SceneObject* SceneObject::Create(std::string i_Name, Transform* i_Parent, const TypeInfo* i_TransformClass)
{
    SceneObject* parent = i_Parent ? i_Parent->GetSceneObject() : nullptr;
    SceneObject* object = make(std::move(i_Name), parent && parent->m_IsTemplate, i_TransformClass);
    object->link(parent);
    const Handle<SceneObject> result = object;
    object->refresh();
    // Null if a hook that ran during the refresh has destroyed the object.
    return result;
}

SceneObject::~SceneObject()
{
    Untrack();
    // Each child takes itself out of `m_Children` in its own destructor, which ends the loop. That
    // needs this object's list to be intact still.
    while (!m_Children.empty())
        delete m_Children.back();
    // All are untracked before the first is freed, so that none is still tracked while another's
    // destructor runs.
    for (const auto& component : m_Components)
        component->Untrack();
    while (!m_Components.empty())
    {
        // Moved out and popped before it is freed, so a destructor finds only the remaining
        // components in the list. The transform, which `make` adds first, goes last.
        const std::unique_ptr<Component> last = std::move(m_Components.back());
        m_Components.pop_back();
    }
    unlink();
}

std::string SceneObject::Path() const
{
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetLayer(int i_Layer)
{
    // Other values, such as the -1 of an unknown layer name, leave the layer as it was.
    if (i_Layer >= 0 && i_Layer < 32)
        m_Layer = i_Layer;
}

void SceneObject::SetLayerRecursively(int i_Layer)
{
    SetLayer(i_Layer);
    for (SceneObject* child : m_Children)
        child->SetLayerRecursively(i_Layer);
}

void SceneObject::SetActive(bool i_Active)
{
    // Below an inactive parent the refresh finds no change, and the new flag takes effect once the
    // parent becomes active.
    if (std::exchange(m_IsActiveSelf, i_Active) != i_Active)
        refresh();
}

SceneObject* SceneObject::FindChild(std::string_view i_Path) const
{
    const std::string_view name = i_Path.substr(0, i_Path.find('/'));
    // "B/C" splits into "B" and "C". For a last name such as "C", the minimum keeps the start
    // inside the string, and the rest is empty.
    const std::string_view rest = i_Path.substr(std::min(name.size() + 1, i_Path.size()));
    const auto descend = [rest](const SceneObject* i_Next) {
        // A null step, such as ".." at a root, ends the search with null.
        return i_Next && !rest.empty() ? i_Next->FindChild(rest) : const_cast<SceneObject*>(i_Next);
    };

    if (name == "." || name == "..")
        return descend(name == "." ? this : m_Parent);
    // Siblings may share a name: if the rest of the path isn't found below the first, the next one
    // is tried.
    for (const SceneObject* child : m_Children)
        if (SceneObject* found = child->m_Name == name ? descend(child) : nullptr)
            return found;
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view i_Path) const
{
    // The path is tried from this object's own children before any deeper start, so the nearer
    // match along a branch wins.
    if (SceneObject* found = FindChild(i_Path))
        return found;
    for (const SceneObject* child : m_Children)
        if (SceneObject* found = child->FindDescendant(i_Path))
            return found;
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject* i_Ancestor) const
{
    return this == i_Ancestor || (m_Parent && m_Parent->IsWithin(i_Ancestor));
}

Component* SceneObject::AddComponent(const TypeInfo& i_Class)
{
    // The pointer frees what was made if it turns out not to be a component. A class without a
    // `Create` function gives null as well.
    std::unique_ptr<Authored> made(i_Class.Create ? i_Class.Create() : nullptr);
    if (!dynamic_cast<Component*>(made.get()))
        return nullptr;
    return attach(static_cast<Component*>(made.release()), i_Class);
}

bool SceneObject::Visit(Visitor i_Visitor, bool i_IncludeInactive) const
{
    // A visitor that returns true stops the whole walk, and the result is passed up. The filter
    // applies to children only, so the starting object is visited even if it is inactive.
    return visitOwn(i_Visitor) || std::ranges::any_of(m_Children, [&](const SceneObject* i_Child) {
               return (i_IncludeInactive || i_Child->m_IsActiveSelf) && i_Child->Visit(i_Visitor, i_IncludeInactive);
           });
}

SceneObject* SceneObject::make(std::string i_Name, bool i_IsTemplate, const TypeInfo* i_TransformClass)
{
    auto* object = new SceneObject();
    object->m_Name = std::move(i_Name);
    object->m_IsTemplate = i_IsTemplate;
    object->m_Transform =
        static_cast<Transform*>(object->AddComponent(i_TransformClass ? *i_TransformClass : TypeOf<Transform>()));
    return object;
}

SceneObject* SceneObject::copy(SceneObject* i_Parent, bool i_IsTemplate) const
{
    // Linked last, because the new parent may be inside the subtree that is being copied.
    CopyMap copies;
    // All objects and components are made before any fields are copied, so the map is already
    // complete when the first `Copy` gets it, even for references to something later in the tree.
    SceneObject* root = copyShape(i_IsTemplate, copies);
    Visit(
        [&](Component* i_Source) {
            // `Copy` takes untyped pointers; the cast to void gives the address of the whole
            // object, whichever base the pointer had.
            if (Object* target = copies[i_Source->InstanceId()])
                i_Source->ClassInfo().Copy(dynamic_cast<void*>(target), dynamic_cast<void*>(i_Source), copies);
            return false;
        },
        true);
    root->link(i_Parent);
    return root;
}

SceneObject* SceneObject::copyShape(bool i_IsTemplate, CopyMap& o_Copies) const
{
    SceneObject* object = make(m_Name, i_IsTemplate, &m_Transform->ClassInfo());
    object->m_Tag = m_Tag;
    object->m_Layer = m_Layer;
    object->m_Flags = m_Flags;
    object->m_IsActiveSelf = m_IsActiveSelf;

    o_Copies[InstanceId()] = object;
    // `make` has already added the transform, so it is only entered in the map; adding it again
    // would give the copy two.
    for (const auto& component : m_Components)
        o_Copies[component->InstanceId()] =
            component.get() == m_Transform ? object->m_Transform : object->AddComponent(component->ClassInfo());
    for (const SceneObject* child : m_Children)
        child->copyShape(i_IsTemplate, o_Copies)->link(object);
    return object;
}

Component* SceneObject::attach(Component* i_Component, const TypeInfo& i_Class)
{
    const Handle<Component> result = i_Component;
    // Both are set before `OnAttached` and `refresh`, which may use them.
    i_Component->m_Object = this;
    i_Component->m_Class = &i_Class;
    m_Components.emplace_back(i_Component);
    i_Component->OnAttached();
    // On an object that isn't active yet, the components wait for the batch that activates it.
    if (m_IsActive)
        i_Component->refresh();
    return result;
}

bool SceneObject::visitOwn(Visitor i_Visitor) const
{
    return std::ranges::any_of(m_Components, [&](const auto& i_Component) { return i_Visitor(i_Component.get()); });
}

std::vector<SceneObject*>* SceneObject::siblings() const
{
    if (m_Parent)
        return &m_Parent->m_Children;
    // A template's root belongs to no list, so linking and unlinking it changes none.
    return m_IsTemplate ? nullptr : &World::Get<Scene>().m_Roots;
}

void SceneObject::link(SceneObject* i_Parent)
{
    // Leaves any former list alone, so the object must not be in one already.
    m_Parent = i_Parent;
    if (auto* list = siblings())
        list->push_back(this);
    m_Transform->parentChanged();
}

void SceneObject::unlink()
{
    // Searched from the back, where the destructor's last child is found at once. The base of a
    // reverse iterator lies one past its element: for index 2 it is 3, and stepping on first makes
    // it 2.
    if (auto* list = siblings())
        if (const auto found = std::find(list->rbegin(), list->rend(), this); found != list->rend())
            list->erase(std::next(found).base());
    m_Parent = nullptr;
}

void SceneObject::refresh()
{
    World::Get<HookScheduler>().Refresh(*this);
}

bool SceneObject::updateActivity()
{
    // Reads the parent's stored result and not its flags, which is why `gather` goes from the top
    // down.
    const bool isActive = m_IsActiveSelf && !m_IsTemplate && !m_IsDying && (!m_Parent || m_Parent->m_IsActive);
    // True only on a change, which is what lets `gather` leave out unchanged subtrees.
    return std::exchange(m_IsActive, isActive) != isActive;
}

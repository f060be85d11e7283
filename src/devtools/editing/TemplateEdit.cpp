/*
 * Remembers a scene object's tree and later writes what differs into the JSON of its file. The
 * constructor records names, active flags and component fields, child by child, and ApplyTo
 * compares them with the live objects. Locate finds where a change belongs: it follows the
 * "Children" entries down, and turns to "Overrides" at the first object without an entry. The file
 * is changed as the work goes on, so each step relies on the ones before it having brought the
 * entries in line with the tree.
 */
#include "devtools/editing/TemplateEdit.h"

#include "devtools/editing/DataChange.h"
#include "devtools/editing/SavedFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/assets/Resources.h"

#include <algorithm>

namespace
{
Json& MemberOf(Json& io_Object, std::string_view i_Key)
{
    // An absent key is added with a null value. Adding another member to the same object may move
    // this one, so don't hold the reference across that.
    Json* member = io_Object.Find(i_Key);
    return member ? *member : *io_Object.Set(i_Key, {}).Find(i_Key);
}

/// The name that the object made from this data has.
std::string NameOf(const Json& i_Data)
{
    // A name in the data itself wins over that of the placed template.
    if (i_Data.Find("Name"))
        return i_Data["Name"].Text();
    const SceneObject* placed =
        i_Data.Find("Template") ? Resources::Load<SceneObject>(i_Data["Template"].Text()) : nullptr;
    return placed ? placed->Name() : "Scene Object";
}

/// The entry of "Children" with the name and that many namesakes after it. A placed template's own children come
/// before the entries, so only counting from the end is sure.
Json* FindEntry(Json& i_Data, const std::string& i_Name, ptrdiff_t i_LaterNamesakes)
{
    // Say three children are named "Gem" and the first comes from a placed template, so there are
    // two entries. The second child has one later namesake: the walk back passes the last entry
    // and returns the first. The template's own has two, so the walk runs out and gives null.
    if (Json* children = i_Data.Find("Children"))
        for (auto entry = children->Items().rbegin(); entry != children->Items().rend(); ++entry)
            if (NameOf(*entry) == i_Name && i_LaterNamesakes-- == 0)
                return &*entry;
    return nullptr;
}

/// The data that shapes the target, within that of an ancestor. An override is added when there is none.
Json& Locate(Json& io_Data, const SceneObject& i_Object, const SceneObject& i_Target)
{
    if (&i_Object == &i_Target)
        return io_Data;

    const auto& children = i_Object.Children();
    // The target must lie below i_Object, so that one child is it or holds it.
    const auto child =
        std::ranges::find_if(children, [&](const SceneObject* i_Each) { return i_Target.IsWithin(i_Each); });
    const std::string& name = (*child)->Name();
    if (Json* entry = FindEntry(io_Data, name, std::ranges::count(child + 1, children.end(), name, &SceneObject::Name)))
        return Locate(*entry, **child, i_Target);

    Json& overrides = MemberOf(io_Data, "Overrides");
    // The bare name serves if a search from i_Object leads to this very target. Otherwise the path
    // below i_Object is the key: with the paths "Root" and "Root/Arm/Hand" it is "Arm/Hand".
    const bool isNameEnough = i_Object.FindDescendant(i_Target.Name()) == &i_Target;
    return MemberOf(overrides, isNameEnough ? i_Target.Name() : i_Target.Path().substr(i_Object.Path().size() + 1));
}

Json& Locate(Json& io_File, const SceneObject& i_Target)
{
    // The topmost object is the one that the file's outermost data describes.
    const SceneObject* root = &i_Target;
    while (root->Parent())
        root = root->Parent();
    return Locate(io_File, *root, i_Target);
}

/// Several components of one class are a list.
Json& ComponentData(Json& io_ObjectData, const Component& i_Component)
{
    // The index counts the components of this class before the given one, and the count takes in
    // all of them.
    size_t index = 0;
    size_t count = 0;
    for (const auto& each : i_Component.GetSceneObject()->Components())
    {
        if (each.get() == &i_Component)
            index = count;
        count += &each->ClassInfo() == &i_Component.ClassInfo();
    }
    Json& data = MemberOf(io_ObjectData, i_Component.ClassInfo().Name);
    if (count == 1 && !data.IsArray())
        return data;
    // Data written for a single component becomes the first item. For the second of two, {..}
    // turns into [{..}, {}] and the new item is returned.
    if (!data.IsArray())
        data = Json::Array({data.IsNull() ? Json::Object() : data});
    data.Items().resize(std::max(data.Size(), index + 1), Json::Object());
    return data.Items()[index];
}

Json WriteObject(const SceneObject& i_Object)
{
    Json data = Json().Set("Name", i_Object.Name());
    if (!i_Object.IsActiveSelf())
        data.Set("Active", false);
    // Reads the parent, so the object must have one; both callers pass a child.
    if (i_Object.Layer() != i_Object.Parent()->Layer())
        data.Set("Layer", Layers::NameOf(i_Object.Layer()));
    if (!i_Object.Tag().empty())
        data.Set("Tag", i_Object.Tag());
    for (const auto& component : i_Object.Components())
        ComponentData(data, *component) = SavedFields::Brief(*component);
    for (const SceneObject* child : i_Object.Children())
        MemberOf(data, "Children").Append(WriteObject(*child));
    return data;
}
}

TemplateEdit::TemplateEdit(SceneObject& i_Object)
    : m_Object(&i_Object), m_Name(i_Object.Name()), m_WasActive(i_Object.IsActiveSelf())
{
    for (const auto& component : i_Object.Components())
        m_Components.emplace_back(component.get(), SavedFields::Whole(*component));
    for (SceneObject* child : i_Object.Children())
        m_Children.emplace_back(*child);
}

void TemplateEdit::ApplyTo(Json& io_File) const
{
    // Locate may add an override, so it is called only once a difference is known.
    if (m_Object->IsActiveSelf() != m_WasActive)
        Locate(io_File, *m_Object).Set("Active", m_Object->IsActiveSelf());
    applyToComponents(io_File);

    // The file's list of children must match the tree before any of them is looked for in it.
    removeLostChildren(io_File);
    // New children are told by identity, not by name, so one that replaced a namesake is still
    // written.
    for (const SceneObject* child : m_Object->Children())
        if (std::ranges::none_of(m_Children,
                                 [child](const TemplateEdit& i_Old) { return i_Old.m_Object.Get() == child; }))
            MemberOf(Locate(io_File, *m_Object), "Children").Append(WriteObject(*child));
    for (const TemplateEdit& child : m_Children)
        if (child.m_Object)
            child.ApplyTo(io_File);
}

void TemplateEdit::removeLostChildren(Json& io_File) const
{
    for (auto child = m_Children.begin(); child != m_Children.end(); ++child)
    {
        if (child->m_Object)
            continue;
        Json& data = Locate(io_File, *m_Object);
        // Counts among the remembered children, not the live ones. Going front to back, later lost
        // namesakes still have their entries, so the count fits the file: of two lost "Gem"
        // entries the first goes first.
        const auto later = std::ranges::count(child + 1, m_Children.end(), child->m_Name, &TemplateEdit::m_Name);
        if (const Json* entry = FindEntry(data, child->m_Name, later))
        {
            std::vector<Json>& entries = data.Find("Children")->Items();
            // The entries lie in one vector, so the pointer's distance from its start is the index
            // to erase.
            entries.erase(entries.begin() + (entry - entries.data()));
            if (entries.empty())
                data.Remove("Children");
        }
        else
            MemberOf(data, "Overrides").Set(child->m_Name, {});
    }
}

void TemplateEdit::applyToComponents(Json& io_File) const
{
    // A component that is gone is passed over; one that is the same as before leaves the file
    // untouched.
    for (const auto& [component, before] : m_Components)
        if (component)
            if (const Json after = SavedFields::Whole(*component); after != before)
                DataChange{before, after, SavedFields::Brief(*component)}.ApplyTo(
                    ComponentData(Locate(io_File, *m_Object), *component));
}

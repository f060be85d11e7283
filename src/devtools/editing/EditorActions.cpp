/*
 * Lists the editor actions of an asset or a scene object under path-like names, and picks one by
 * its name. Of walks the tree, or takes the single asset, and Collect binds each action to the
 * record it was found on. Choose then searches the finished list, so it sees the names with their
 * numbers.
 */
#include "devtools/editing/EditorActions.h"

#include "devtools/editing/SavedFields.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <map>

namespace
{
void Collect(const Object& i_Holder, const std::string& i_Prefix, std::vector<BoundAction>& o_Actions)
{
    SavedFields::Visit(i_Holder, [&](const TypeInfo& i_Class, void* i_Record, const std::string& i_Path) {
        // The action is bound to the record's address, so it can be run only while that record
        // stays in place.
        for (const TypeInfo::EditorAction& action : i_Class.Actions)
            o_Actions.push_back({i_Prefix + i_Path + std::string(action.Name), std::bind_front(action.Run, i_Record)});
    });
}

// Adds the object's own components first, then each child's subtree. The starting object's name is
// not part of the prefix.
void CollectBelow(const SceneObject& i_Object, const std::string& i_Prefix, std::vector<BoundAction>& o_Actions)
{
    for (const auto& component : i_Object.Components())
        Collect(*component, i_Prefix + component->ClassInfo().Name + ".", o_Actions);
    for (const SceneObject* child : i_Object.Children())
        CollectBelow(*child, i_Prefix + child->Name() + "/", o_Actions);
}

bool EndsInParts(std::string_view i_Name, std::string_view i_Ending)
{
    // The ending must begin right after a dot or slash: "Clear" fits "PoolManager.Clear", but
    // "lear" doesn't. A full name fails here, as nothing is left before it.
    if (!i_Name.ends_with(i_Ending))
        return false;
    i_Name.remove_suffix(i_Ending.size());
    return i_Name.ends_with('.') || i_Name.ends_with('/');
}
}

std::vector<BoundAction> EditorActions::Of(Object& i_Object)
{
    std::vector<BoundAction> actions;
    if (const auto* object = dynamic_cast<SceneObject*>(&i_Object))
        CollectBelow(*object, "", actions);
    else if (SavedFields::ClassOf(i_Object))
        Collect(i_Object, "", actions);

    // The items of a list, and objects of one name, would be alike.
    std::map<std::string, int> uses;
    // The first keeps its plain name: three of "Clear" become "Clear", "Clear#2" and "Clear#3", in
    // the order of the list.
    for (BoundAction& action : actions)
        if (const int use = ++uses[action.Name]; use > 1)
            action.Name += fmt::format("#{}", use);
    return actions;
}

const BoundAction* EditorActions::Choose(const std::vector<BoundAction>& i_Actions, std::string_view i_Name)
{
    // An exact name wins even if other names end in it. The result points into the given list,
    // which must outlive it.
    if (const auto exact = std::ranges::find(i_Actions, i_Name, &BoundAction::Name); exact != i_Actions.end())
        return &*exact;
    const auto matches = [i_Name](const BoundAction& i_Action) { return EndsInParts(i_Action.Name, i_Name); };
    const auto count = std::ranges::count_if(i_Actions, matches);
    if (count == 1)
        return &*std::ranges::find_if(i_Actions, matches);
    if (count == 0)
        Log::Error("There is no action \"{}\"", i_Name);
    else
        Log::Error("{} actions end in \"{}\": give more of the name", count, i_Name);
    return nullptr;
}

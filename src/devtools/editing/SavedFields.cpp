/*
 * Turns an object's described fields into JSON, whole or without defaults, and visits the records
 * within it. ClassOf chooses the type for all three; they use its result unchecked, so the object
 * must be a component or of a registered class.
 */
#include "devtools/editing/SavedFields.h"

#include "engine/scene/Component.h"
#include "engine/scene/assets/ContentFile.h"

namespace
{
auto ReferencesOf(const Object& i_Holder)
{
    // A component's references are written with its scene object as the scope, those of any other
    // holder with none.
    const auto* component = dynamic_cast<const Component*>(&i_Holder);
    return [scope = component ? component->GetSceneObject() : nullptr](const Object& i_Target) {
        return ContentFile::WriteReference(i_Target, scope);
    };
}
}

const TypeInfo* SavedFields::ClassOf(const Object& i_Object)
{
    const auto* component = dynamic_cast<const Component*>(&i_Object);
    return component ? &component->ClassInfo() : TypeInfo::Find(typeid(i_Object));
}

Json SavedFields::Whole(const Object& i_Object)
{
    // This cast gives the address of the complete object, which may differ from that of its Object
    // base.
    return WholeSave::Of(*ClassOf(i_Object), dynamic_cast<const void*>(&i_Object), ReferencesOf(i_Object));
}

Json SavedFields::Brief(const Object& i_Object)
{
    return ClassOf(i_Object)->Save(dynamic_cast<const void*>(&i_Object), nullptr, ReferencesOf(i_Object));
}

void SavedFields::Visit(const Object& i_Object, WholeSave::Visitor i_Visitor)
{
    // Writing a reference is what leads into an asset written in place. A picture made at run time can't be written.
    const auto follow = [](const Object& i_Target) {
        const bool isDataAsset = dynamic_cast<const Asset*>(&i_Target) && ClassOf(i_Target);
        return isDataAsset ? ContentFile::WriteReference(i_Target, nullptr) : Json();
    };
    // The JSON is dropped here; the walk is made for the visitor.
    WholeSave::Of(*ClassOf(i_Object), dynamic_cast<const void*>(&i_Object), follow, i_Visitor);
}

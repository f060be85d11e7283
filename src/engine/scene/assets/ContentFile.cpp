/*
 * Turns references in content data into assets or scene objects, builds data assets, and writes
 * references back as text. `Resolve` takes an object as an asset written in place, and text as a
 * file or as a path among scene objects. `LoadAsset` may come back to `Resolve` through a base or
 * a field, so `s_Unfinished` tracks the files in progress to catch bases that form a loop.
 */
#include "engine/scene/assets/ContentFile.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/assets/Palette.h"
#include "engine/scene/assets/Resources.h"
#include "engine/scene/assets/Template.h"

namespace
{
/// The files of data assets that are being loaded, each on behalf of the one before it.
WorldLocal<std::vector<std::string>> s_Unfinished;

bool IsUnfinished(std::string_view i_Path)
{
    // Assets written in place are listed with an empty path, which must not match.
    return !i_Path.empty() && std::ranges::count(*s_Unfinished, i_Path) > 0;
}

bool OfferDescendants(const SceneObject& i_Object, std::string_view i_Path, ReferenceTaker i_Take)
{
    if (Template::OfferObject(i_Object.FindChild(i_Path), i_Take))
        return true;
    for (const SceneObject* child : i_Object.Children())
        if (OfferDescendants(*child, i_Path, i_Take))
            return true;
    return false;
}

/// The path from an ancestor down to the object; empty for the ancestor itself.
std::string PathBelow(const SceneObject& i_Ancestor, const SceneObject& i_Object)
{
    // For "Room/Bat" and "Room/Bat/Wing", 8 characters and the slash are dropped, which leaves
    // "Wing".
    return &i_Ancestor == &i_Object ? std::string() : i_Object.Path().substr(i_Ancestor.Path().size() + 1);
}
}

void ContentFile::Resolve(const DataReader& i_Reference, const std::type_info& i_Wanted, ReferenceTaker i_Take)
{
    const Json& value = i_Reference.Value();
    if (value.IsObject())
    {
        Asset* asset = LoadAsset(i_Reference, {}, TypeInfo::Find(i_Wanted));
        if (asset && !i_Take(*asset))
            i_Reference.Error(fmt::format("this is not a {}", ShortTypeName(i_Wanted)));
    }
    else if (!i_Reference.Expect(!value.Text().empty(), "a reference"))
        return;
    else if (IsUnfinished(value.Text()) && !Resources::LoadFile(value.Text()))
        i_Reference.Error(fmt::format("\"{}\" has a base that leads back to it", value.Text()));
    else if (Resources::IsFileReference(value.Text()))
    {
        if (const std::string problem = Resources::Resolve(value.Text(), i_Wanted, i_Take); !problem.empty())
            i_Reference.Error(problem);
    }
    else if (!offerObjects(value.Text(), i_Take) && !m_IsStandIn)
        i_Reference.Error(fmt::format("no {} is found at \"{}\"", ShortTypeName(i_Wanted), value.Text()));
}

const Color* ContentFile::NamedColor(std::string_view i_Name)
{
    return Palette::Find(i_Name);
}

Asset* ContentFile::LoadAsset(const DataReader& i_Data, const std::string& i_Path, const TypeInfo* i_Class)
{
    // Kept apart from `makeAsset`, so that each of its early returns still reaches the `pop_back`.
    s_Unfinished->push_back(i_Path);
    Asset* asset = makeAsset(i_Data, i_Path, i_Class);
    s_Unfinished->pop_back();
    return asset;
}

Asset* ContentFile::makeAsset(const DataReader& i_Data, const std::string& i_Path, const TypeInfo* i_Class)
{
    // A base decides the class, even over `$type`, as `Copy` below works on two objects of one
    // class. Without a base, `$type` decides, and the wanted class serves if there is no `$type`
    // and it can be created.
    Handle<Asset> base;
    if (i_Data.Value().Find("$base"))
    {
        Codec<Handle<Asset>>::Load(base, i_Data.Member("$base"));
        i_Class = base ? TypeInfo::Find(typeid(*base)) : nullptr;
        if (!i_Data.Member("$base").Expect(i_Class && i_Class->Create, "another data asset") ||
            !i_Data.Member("$base").Expect(!IsUnfinished(base->Path()), "a base that doesn't lead back here"))
            return nullptr;
    }
    else if (!i_Class || !i_Class->Create || i_Data.Value().Find("$type"))
        i_Class = TypeInfo::Find(i_Data);
    if (!i_Class)
        return nullptr;

    // `made` keeps ownership until the cast has proved the class, so a refused object is deleted
    // on return.
    std::unique_ptr<Authored> made(i_Class->Create());
    if (!dynamic_cast<Asset*>(made.get()))
    {
        i_Data.Error(fmt::format("{} is not an asset", i_Class->Name));
        return nullptr;
    }

    // Adopted before its fields are read, so that assets may refer to each other.
    Asset* asset = Resources::Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(made.release())), i_Path);
    if (const Json& name = i_Data.Value()["$name"]; name.IsText())
        asset->SetName(name.Text());
    // Before `Load`, or the base's values would overwrite those given in the data.
    if (base)
        i_Class->Copy(dynamic_cast<void*>(asset), dynamic_cast<void*>(base.Get()), {});
    // The cast to `void*` yields the start of the whole object, which may differ from the address
    // of its `Asset` part.
    i_Class->Load(dynamic_cast<void*>(asset), i_Data);
    asset->OnCreated();
    return asset;
}

Json ContentFile::WriteReference(const Object& i_Target, const SceneObject* i_Scope)
{
    if (const auto* asset = dynamic_cast<const Asset*>(&i_Target))
    {
        if (const std::string path = asset->Path(); !path.empty())
            return path;
        // An asset without a path has nothing to be referred to by, so its data is written out,
        // with its inner references seen from the same scope.
        Json inPlace = SaveAuthored(*asset, [=](const Object& i_Inner) { return WriteReference(i_Inner, i_Scope); });
        return asset->Name().empty() ? inPlace : inPlace.Set("$name", asset->Name());
    }

    const auto* component = dynamic_cast<const Component*>(&i_Target);
    const SceneObject& target = component ? *component->GetSceneObject() : dynamic_cast<const SceneObject&>(i_Target);
    // From "Room/Bat/Wing" to "Room/Bat/Tail" this gives "./../Tail". The leading dot makes
    // `offerObjects` follow the path from its scope instead of searching.
    std::string climb = ".";
    for (const SceneObject* scope = i_Scope; scope; scope = scope->Parent(), climb += "/..")
        if (target.IsWithin(scope))
            return scope == &target ? climb : climb + "/" + PathBelow(*scope, target);

    // A template's root is written as the file alone, an object below it as the file, '#' and its
    // path.
    for (const Template* source : Resources::Loaded<Template>())
        if (source->Root() && target.IsWithin(source->Root()))
            return source->Path() + (source->Root() == &target ? "" : "#") + PathBelow(*source->Root(), target);
    return {};
}

bool ContentFile::offerObjects(std::string_view i_Path, ReferenceTaker i_Take) const
{
    if (m_Scope && i_Path.starts_with('.'))
        return Template::OfferObject(m_Scope->FindChild(i_Path), i_Take);
    // The search widens one ancestor at a time, so the nearest match wins: from "Room/Bat/Wing", a
    // "Tail" under "Bat" is offered before one elsewhere in "Room". A match that `i_Take` refuses
    // doesn't end the search.
    for (SceneObject* scope = m_Scope; scope; scope = scope->Parent())
        if (OfferDescendants(*scope, i_Path, i_Take) ||
            (scope->Name() == i_Path && Template::OfferObject(scope, i_Take)))
            return true;
    return false;
}

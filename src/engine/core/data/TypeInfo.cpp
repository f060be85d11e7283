/*
 * Loads, saves and copies objects through untyped pointers by walking a list of field names,
 * offsets and codecs. A codec for a nested record leads back to the same functions, so one call
 * covers a whole tree. The registry at the top maps names and C++ types to these descriptions, and
 * it is filled before main, so that look-ups made while loading find every registered class.
 */
#include "engine/core/data/TypeInfo.h"

#include "engine/core/Log.h"
#include "engine/core/data/RegisteredTypes.h"
#include "engine/core/data/WholeSave.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace
{
struct Registry
{
    std::map<std::string, const TypeInfo*, std::less<>> ByName;
    std::unordered_map<std::type_index, const TypeInfo*> ByClass;
};

Registry& GetRegistry()
{
    // Built on first use, because registrations in different source files run in no fixed order
    // and whichever comes first needs the maps.
    static Registry registry;
    return registry;
}

void* At(void* i_Object, const TypeInfo::Field& i_Field)
{
    return static_cast<char*>(i_Object) + i_Field.Offset;
}

const void* At(const void* i_Object, const TypeInfo::Field& i_Field)
{
    return static_cast<const char*>(i_Object) + i_Field.Offset;
}

void LoadMembers(const TypeInfo& i_Type, void* o_Object, const DataReader& i_Data)
{
    for (size_t i = 0; i < i_Data.Value().Size(); ++i)
    {
        const std::string& key = i_Data.Value().Keys()[i];
        const auto field = std::ranges::find(i_Type.FieldList, key, &TypeInfo::Field::Name);
        // An unknown key is reported and skipped, and the remaining keys still load.
        if (field != i_Type.FieldList.end())
            field->Codec->Load(At(o_Object, *field), i_Data.Item(i));
        else if (!key.starts_with('$'))
            i_Data.Item(i).Error(fmt::format("{} has no such field", i_Type.Name));
    }
}
}

void TypeInfo::Load(void* o_Object, const DataReader& i_Data) const
{
    if (FromShorthand && !i_Data.Value().IsObject())
        FromShorthand(o_Object, i_Data);
    else if (i_Data.Expect(i_Data.Value().IsObject(), "an object"))
        LoadMembers(*this, o_Object, i_Data);
    // Runs even if the data had the wrong form and no field was set.
    if (AfterLoad)
        AfterLoad(o_Object);
}

Json TypeInfo::Save(const void* i_Object, const void* i_Default, ReferenceWriter i_References) const
{
    if (WholeSave::s_Running)
        return WholeSave::s_Running->record(*this, i_Object, i_References);

    Json saved = Json::Object();
    // The new object exists only during the callback, so the nested call must finish the save
    // there. A type that cannot be default constructed has nothing to compare with and writes
    // every field.
    if (!i_Default && WithDefault)
    {
        WithDefault([&](const void* i_New) { saved = Save(i_Object, i_New, i_References); });
        return saved;
    }

    if (BeforeSave)
        BeforeSave(const_cast<void*>(i_Object));
    for (const Field& field : FieldList)
    {
        const void* usual = i_Default ? At(i_Default, field) : nullptr;
        Json value = field.Codec->Save(At(i_Object, field), usual, i_References);
        // Compares the saved forms, not the values in memory. For a nested record that matches its
        // default, both calls give an empty object, so the field is left out. An object that is
        // its own default skips the comparison and comes out empty.
        if (!usual || (i_Object != i_Default && value != field.Codec->Save(usual, usual, i_References)))
            saved.Set(field.Name, std::move(value));
    }
    return saved;
}

void TypeInfo::Copy(void* o_Object, const void* i_Source, const CopyMap& i_Copies) const
{
    if (BeforeSave)
        BeforeSave(const_cast<void*>(i_Source));
    for (const Field& field : FieldList)
        field.Codec->Copy(At(o_Object, field), At(i_Source, field), i_Copies);
    if (AfterLoad)
        AfterLoad(o_Object);
}

void TypeInfo::AddField(const Field& i_Field)
{
    // The first field of a name wins, so a class that adds its own before calling `Base` hides the
    // inherited one, and reaching the same base twice adds no field again.
    if (std::ranges::find(FieldList, i_Field.Name, &Field::Name) == FieldList.end())
        FieldList.push_back(i_Field);
}

void TypeInfo::Inherit(const TypeInfo& i_Base, ptrdiff_t i_Offset)
{
    // Base offsets count from the base part, and the sum counts from the whole object: a field at
    // 8 in a base that sits at 16 becomes 24.
    for (const Field& field : i_Base.FieldList)
        AddField({field.Name, field.Offset + i_Offset, field.Codec});
    // The lambda refers to the base's own action, so the base description must outlive this one
    // and its action list must not change afterwards.
    for (const EditorAction& action : i_Base.Actions)
        Actions.push_back({action.Name, [&action, i_Offset](void* i_Object) {
                               action.Run(static_cast<char*>(i_Object) + i_Offset);
                           }});
}

const TypeInfo* TypeInfo::Find(std::string_view i_Name)
{
    const auto found = GetRegistry().ByName.find(i_Name);
    return found == GetRegistry().ByName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& i_Class)
{
    const auto found = GetRegistry().ByClass.find(i_Class);
    return found == GetRegistry().ByClass.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const DataReader& i_Data)
{
    // Plain text is taken as the class name itself. A class that is registered but cannot be
    // created, such as an abstract one, is reported as unknown too.
    const Json& name = i_Data.Value().IsText() ? i_Data.Value() : i_Data.Value()["$type"];
    if (!i_Data.Expect(name.IsText(), "an object with a \"$type\""))
        return nullptr;
    const TypeInfo* type = Find(name.Text());
    if (type && type->Create)
        return type;
    i_Data.Error(fmt::format("unknown class \"{}\"", name.Text()));
    return nullptr;
}

bool TypeInfo::Register(const TypeInfo& i_Type, std::string_view i_Name)
{
    // Registration runs before main, while the description is still being put together.
    if (!i_Name.empty())
        const_cast<TypeInfo&>(i_Type).Name = i_Name;
    // Any new name must be set before this point, since the name map copies it as its key. A
    // second class under a taken name ends the program.
    GetRegistry().ByClass.emplace(*i_Type.Class, &i_Type);
    if (GetRegistry().ByName.emplace(i_Type.Name, &i_Type).second)
        return true;
    fmt::print(stderr, "Two classes are registered as \"{}\"\n", i_Type.Name);
    std::abort();
}

std::vector<const TypeInfo*> RegisteredTypes()
{
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : GetRegistry().ByName)
        types.push_back(type);
    return types;
}

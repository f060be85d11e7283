#pragma once

#include "engine/core/Object.h"
#include "engine/core/data/DataReader.h"

#include <functional>
#include <unordered_map>

/// Writes a reference in the form that loads back to the same object.
using ReferenceWriter = FunctionRef<Json(const Object&)>;

/// In a deep copy: the copy of each original, by instance id. References to anything else are shared.
using CopyMap = std::unordered_map<int, Object*>;

/// A `Codec` with its type erased.
struct FieldCodec
{
    void (*Load)(void* o_Value, const DataReader& i_Data);
    Json (*Save)(const void* i_Value, const void* i_Default, ReferenceWriter i_References);
    void (*Copy)(void* o_Value, const void* i_Source, const CopyMap& i_Copies);
};

/// Which per-frame hooks a component class overrides, and its place in their order.
struct HookSchedule
{
    int Order = 0;
    bool OnFixedStep = false;
    bool OnFrame = false;
    bool OnLateFrame = false;
};

/// All that is known of an authored class. Its functions take a pointer to the whole (most derived) object.
struct TypeInfo
{
    struct Field
    {
        std::string_view Name;
        ptrdiff_t Offset;
        const FieldCodec* Codec;
    };

    struct EditorAction
    {
        std::string_view Name;
        std::function<void(void*)> Run;
    };

    /// Sets the fields that the data names and leaves the others. Keys that start with '$' are the caller's.
    void Load(void* o_Object, const DataReader& i_Data) const;
    /// Only what differs from `i_Default`, or from a new object when that is null.
    Json Save(const void* i_Object, const void* i_Default, ReferenceWriter i_References) const;
    void Copy(void* o_Object, const void* i_Source, const CopyMap& i_Copies) const;

    void AddField(const Field& i_Field);
    void Inherit(const TypeInfo& i_Base, ptrdiff_t i_Offset);

    /// Look-ups among the registered classes.
    static const TypeInfo* Find(std::string_view i_Name);
    static const TypeInfo* Find(const std::type_info& i_Class);
    /// The class that the data's "$type" names; reports an unknown one.
    static const TypeInfo* Find(const DataReader& i_Data);
    static bool Register(const TypeInfo& i_Type, std::string_view i_Name);

    std::string Name;
    const std::type_info* Class = nullptr;
    std::vector<Field> FieldList;
    std::vector<EditorAction> Actions;
    HookSchedule Schedule;
    Authored* (*Create)() = nullptr; ///< Null for records and abstract classes.
    void (*WithDefault)(FunctionRef<void(const void*)>) = nullptr;
    void (*FromShorthand)(void*, const DataReader&) = nullptr;
    void (*BeforeSave)(void*) = nullptr;
    void (*AfterLoad)(void*) = nullptr;
};

/// Defined in Fields.h.
template <class T>
const TypeInfo& TypeOf();

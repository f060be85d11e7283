#pragma once

#include "engine/core/TypeName.h"
#include "engine/core/data/Codec.h"

#include <bit>

template <class V>
inline constexpr FieldCodec FieldCodecOf{
    [](void* o_Value, const DataReader& i_Data) { Codec<V>::Load(*static_cast<V*>(o_Value), i_Data); },
    [](const void* i_Value, const void* i_Default, ReferenceWriter i_References) {
        return Codec<V>::Save(*static_cast<const V*>(i_Value), static_cast<const V*>(i_Default), i_References);
    },
    [](void* o_Value, const void* i_Source, const CopyMap& i_Copies) {
        Codec<V>::Copy(*static_cast<V*>(o_Value), *static_cast<const V*>(i_Source), i_Copies);
    }};

/// The one list of a class's authored fields, filled by its public `static void Describe(Fields<T>&)`. Loading, saving,
/// deep copy and validation all come from it, so a reference that `SetRefs` wires is listed too. A class without a
/// `Describe` has its base's. These public members are called where a class has them:
///
///     void OnBeforeSave();                     before it is saved or copied
///     void OnAfterLoad();                      after it is loaded or copied into
///     void FromShorthand(const DataReader&);   for data that is not a JSON object
template <class T>
class Fields
{
public:
    explicit Fields(TypeInfo& o_Type) : m_Type(o_Type) {}

    template <class V, class Owner>
    Fields& Add(std::string_view i_Name, V Owner::*i_Member)
    {
        m_Type.AddField({i_Name, std::bit_cast<ptrdiff_t>(static_cast<V T::*>(i_Member)), &FieldCodecOf<V>});
        return *this;
    }

    /// The fields and editor actions of a base class.
    template <class B>
    Fields& Base()
    {
        // A pointer to a data member is its offset, and converting it adds the offset of the base.
        const auto offset = std::bit_cast<ptrdiff_t>(static_cast<char T::*>(std::bit_cast<char B::*>(ptrdiff_t{0})));
        m_Type.Inherit(TypeOf<B>(), offset);
        return *this;
    }

    /// Something a designer runs with `ravix-edit run`: a member function, or a function of `T&`.
    template <class F>
    Fields& Action(std::string_view i_Name, F i_Action)
    {
        m_Type.Actions.push_back(
            {i_Name, [i_Action](void* i_Object) { std::invoke(i_Action, *static_cast<T*>(i_Object)); }});
        return *this;
    }

private:
    TypeInfo& m_Type;
};

template <class T, class Declarer>
void DescribeThrough(Fields<T>& o_Fields, void (*i_Describe)(Fields<Declarer>&))
{
    if constexpr (std::is_same_v<T, Declarer>)
        i_Describe(o_Fields);
    else
        o_Fields.template Base<Declarer>();
}

template <class T>
TypeInfo MakeTypeInfo()
{
    TypeInfo type;
    type.Name = ShortTypeName(typeid(T));
    type.Class = &typeid(T);

    Fields<T> fields(type);
    if constexpr (requires { typename T::AlwaysDescribed; })
        if constexpr (!std::is_same_v<T, typename T::AlwaysDescribed>)
            fields.template Base<typename T::AlwaysDescribed>();
    if constexpr (requires { &T::Describe; })
        DescribeThrough(fields, &T::Describe);
    if constexpr (requires { T::template ScheduleOf<T>(); })
        type.Schedule = T::template ScheduleOf<T>();

    if constexpr (std::is_default_constructible_v<T>)
    {
        type.WithDefault = [](FunctionRef<void(const void*)> i_Use) {
            T usual = T();
            i_Use(&usual);
        };
        if constexpr (std::is_base_of_v<Authored, T>)
            type.Create = []() -> Authored* { return new T(); };
    }
    if constexpr (requires(T& i_Object, const DataReader& i_Data) { i_Object.FromShorthand(i_Data); })
        type.FromShorthand = [](void* o_Object, const DataReader& i_Data) {
            static_cast<T*>(o_Object)->FromShorthand(i_Data);
        };
    if constexpr (requires(T& i_Object) { i_Object.OnBeforeSave(); })
        type.BeforeSave = [](void* i_Object) { static_cast<T*>(i_Object)->OnBeforeSave(); };
    if constexpr (requires(T& i_Object) { i_Object.OnAfterLoad(); })
        type.AfterLoad = [](void* i_Object) { static_cast<T*>(i_Object)->OnAfterLoad(); };
    return type;
}

template <class T>
const TypeInfo& TypeOf()
{
    static TypeInfo type = MakeTypeInfo<T>();
    return type;
}

#define JOIN_TOKENS_NOW(a, b) a##b
#define JOIN_TOKENS(a, b) JOIN_TOKENS_NOW(a, b)
/// Runs an expression before main.
#define AT_PROGRAM_START(...) [[maybe_unused]] static const bool JOIN_TOKENS(s_Registered, __COUNTER__) = (__VA_ARGS__)

/// In a class's .cpp: lets content name it, by its name without namespaces or by the name given.
#define REGISTER_TYPE(Class) REGISTER_TYPE_AS(Class, "")
#define REGISTER_TYPE_AS(Class, Name) AT_PROGRAM_START(TypeInfo::Register(TypeOf<Class>(), Name))

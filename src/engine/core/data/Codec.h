#pragma once

#include "engine/core/Enum.h"
#include "engine/core/data/TypeInfo.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

#include <limits>
#include <map>
#include <memory>
#include <span>

/// How values of a type are loaded, saved and deep-copied. This general form is for records: classes with a
/// `Describe`. A bad value is reported and leaves the field as it was.
template <class V>
struct Codec
{
    static_assert(
        requires { &V::Describe; }, "An authored field needs a public Describe, or a Codec of its own");

    static void Load(V& o_Value, const DataReader& i_Data) { TypeOf<V>().Load(&o_Value, i_Data); }

    static Json Save(const V& i_Value, const V* i_Default, ReferenceWriter i_References)
    {
        return TypeOf<V>().Save(&i_Value, i_Default, i_References);
    }

    static void Copy(V& o_Value, const V& i_Source, const CopyMap& i_Copies)
    {
        TypeOf<V>().Copy(&o_Value, &i_Source, i_Copies);
    }
};

// A plain value, which holds no reference, needs only this pair of functions beside its type.
void ReadValue(const DataReader& i_Data, bool& o_Value);
void ReadValue(const DataReader& i_Data, int& o_Value);
void ReadValue(const DataReader& i_Data, unsigned& o_Value);
void ReadValue(const DataReader& i_Data, float& o_Value);
void ReadValue(const DataReader& i_Data, double& o_Value);
void ReadValue(const DataReader& i_Data, std::string& o_Value);
void ReadValue(const DataReader& i_Data, Vector2& o_Value); ///< Vectors take one number for all axes too.
void ReadValue(const DataReader& i_Data, Vector3& o_Value);
void ReadValue(const DataReader& i_Data, Vector4& o_Value);
void ReadValue(const DataReader& i_Data, Vector2Int& o_Value);
void ReadValue(const DataReader& i_Data, Quaternion& o_Value); ///< Euler degrees, or x, y, z, w.
void ReadValue(const DataReader& i_Data, Color& o_Value);      ///< "#RRGGBB[AA]", "Ink", "Ink 0.5", or 3-4 numbers.
void ReadValue(const DataReader& i_Data, Rect& o_Value);
Json WriteValue(const Vector2& i_Value);
Json WriteValue(const Vector3& i_Value);
Json WriteValue(const Vector4& i_Value);
Json WriteValue(const Vector2Int& i_Value);
Json WriteValue(const Quaternion& i_Value);
Json WriteValue(const Color& i_Value);
Json WriteValue(const Rect& i_Value);

template <class V>
    requires std::is_arithmetic_v<V> || std::is_same_v<V, std::string>
Json WriteValue(const V& i_Value)
{
    return i_Value;
}

/// A name, a number, or a list of names that are flags.
std::optional<long long> ReadEnumerator(const DataReader& i_Data, std::span<const Enumerator> i_Names);

template <class E>
    requires std::is_enum_v<E>
void ReadValue(const DataReader& i_Data, E& o_Value)
{
    if (const auto value = ReadEnumerator(i_Data, Enumerators<E>))
        o_Value = static_cast<E>(*value);
}

template <class E>
    requires std::is_enum_v<E>
Json WriteValue(const E& i_Value)
{
    const std::string_view name = EnumName(i_Value);
    return name.empty() ? Json(static_cast<long long>(i_Value)) : Json(name);
}

template <class V>
    requires requires(const DataReader& i_Data, V& o_Value) { ReadValue(i_Data, o_Value); }
struct Codec<V>
{
    static void Load(V& o_Value, const DataReader& i_Data) { ReadValue(i_Data, o_Value); }
    static Json Save(const V& i_Value, const V*, ReferenceWriter) { return WriteValue(i_Value); }
    static void Copy(V& o_Value, const V& i_Source, const CopyMap&) { o_Value = i_Source; }
};

template <class T>
struct Codec<Handle<T>>
{
    static void Load(Handle<T>& o_Value, const DataReader& i_Data)
    {
        o_Value = nullptr;
        if (!i_Data.Value().IsNull())
            i_Data.Context().Resolve(i_Data, typeid(T), [&o_Value](Object& i_Candidate) {
                o_Value = dynamic_cast<T*>(&i_Candidate);
                return o_Value.Get() != nullptr;
            });
    }

    static Json Save(const Handle<T>& i_Value, const Handle<T>*, ReferenceWriter i_References)
    {
        const auto* object = dynamic_cast<const Object*>(i_Value.Get());
        return object ? i_References(*object) : Json();
    }

    static void Copy(Handle<T>& o_Value, const Handle<T>& i_Source, const CopyMap& i_Copies)
    {
        const auto copy = i_Copies.find(i_Source.Id());
        o_Value = copy == i_Copies.end() ? i_Source : Handle<T>(dynamic_cast<T*>(copy->second));
    }
};

template <class V>
struct Codec<std::vector<V>>
{
    static void Load(std::vector<V>& o_List, const DataReader& i_Data)
    {
        if (!i_Data.Expect(i_Data.Value().IsArray(), "a list"))
            return;
        o_List = std::vector<V>(i_Data.Value().Size());
        for (size_t i = 0; i < o_List.size(); ++i)
            Codec<V>::Load(o_List[i], i_Data.Item(i));
    }

    static Json Save(const std::vector<V>& i_List, const std::vector<V>*, ReferenceWriter i_References)
    {
        Json saved = Json::Array();
        for (const V& item : i_List)
            saved.Append(Codec<V>::Save(item, nullptr, i_References));
        return saved;
    }

    static void Copy(std::vector<V>& o_List, const std::vector<V>& i_Source, const CopyMap& i_Copies)
    {
        o_List = std::vector<V>(i_Source.size());
        for (size_t i = 0; i < o_List.size(); ++i)
            Codec<V>::Copy(o_List[i], i_Source[i], i_Copies);
    }
};

/// Values by name, as a JSON object.
template <class V, class Less>
struct Codec<std::map<std::string, V, Less>>
{
    using Map = std::map<std::string, V, Less>;

    static void Load(Map& o_Map, const DataReader& i_Data)
    {
        if (!i_Data.Expect(i_Data.Value().IsObject(), "an object"))
            return;
        o_Map.clear();
        for (size_t i = 0; i < i_Data.Value().Size(); ++i)
            Codec<V>::Load(o_Map[i_Data.Value().Keys()[i]], i_Data.Item(i));
    }

    static Json Save(const Map& i_Map, const Map*, ReferenceWriter i_References)
    {
        Json saved = Json::Object();
        for (const auto& [key, value] : i_Map)
            saved.Set(key, Codec<V>::Save(value, nullptr, i_References));
        return saved;
    }

    static void Copy(Map& o_Map, const Map& i_Source, const CopyMap& i_Copies)
    {
        o_Map.clear();
        for (const auto& [key, value] : i_Source)
            Codec<V>::Copy(o_Map[key], value, i_Copies);
    }
};

// The untyped halves of the codec of owned `Authored` objects. A bare class name stands for an object with no fields.
std::unique_ptr<Authored> LoadAuthored(const DataReader& i_Data, const std::type_info& i_Wanted,
                                       bool (*i_IsWanted)(Authored&));
Json SaveAuthored(const Authored& i_Object, ReferenceWriter i_References);
std::unique_ptr<Authored> CopyAuthored(const Authored& i_Source, const CopyMap& i_Copies);

/// An owned value or null. One that derives from `Authored` keeps its class, named by "$type"; its base class may
/// offer `static std::unique_ptr<Base> CreateFromShorthand(const DataReader&)` for data that is not an object, and
/// answer null for a form that it doesn't know.
template <class Pointer, class V>
struct OwnedCodec
{
    static constexpr bool IsPolymorphic = std::is_base_of_v<Authored, V>;

    static void Load(Pointer& o_Value, const DataReader& i_Data)
    {
        if (i_Data.Value().IsNull())
            o_Value = nullptr;
        else if constexpr (IsPolymorphic)
        {
            if constexpr (requires { V::CreateFromShorthand(i_Data); })
                if (!i_Data.Value().IsObject())
                {
                    o_Value = V::CreateFromShorthand(i_Data);
                    if (o_Value)
                        return;
                }
            const auto isWanted = [](Authored& i_Object) { return dynamic_cast<V*>(&i_Object) != nullptr; };
            o_Value.reset(dynamic_cast<V*>(LoadAuthored(i_Data, typeid(V), isWanted).release()));
        }
        else
        {
            if (!o_Value)
                o_Value = std::make_unique<V>();
            Codec<V>::Load(*o_Value, i_Data);
        }
    }

    static Json Save(const Pointer& i_Value, const Pointer* i_Default, ReferenceWriter i_References)
    {
        if (!i_Value)
            return {};
        if constexpr (IsPolymorphic)
            return SaveAuthored(*i_Value, i_References);
        else
            return Codec<V>::Save(*i_Value, i_Default ? i_Default->get() : nullptr, i_References);
    }

    static void Copy(Pointer& o_Value, const Pointer& i_Source, const CopyMap& i_Copies)
    {
        if (!i_Source)
            o_Value = nullptr;
        else if constexpr (IsPolymorphic)
            o_Value.reset(dynamic_cast<V*>(CopyAuthored(*i_Source, i_Copies).release()));
        else
        {
            o_Value = std::make_unique<V>();
            Codec<V>::Copy(*o_Value, *i_Source, i_Copies);
        }
    }
};

template <class V>
struct Codec<std::unique_ptr<V>> : OwnedCodec<std::unique_ptr<V>, V>
{
};

template <class V>
struct Codec<std::shared_ptr<V>> : OwnedCodec<std::shared_ptr<V>, V>
{
};

/// A copy of the authored data alone, with run-time state at its defaults.
template <class V>
void DeepCopy(V& o_Copy, const V& i_Source)
{
    Codec<V>::Copy(o_Copy, i_Source, {});
}

/*
 * Reads and writes plain field values as JSON, and loads, saves and copies polymorphic owned
 * objects. The ReadValue functions test the JSON before they assign and report a mismatch through
 * Expect, while the WriteValue functions produce forms that the matching readers accept. The
 * functions for Authored objects look up a TypeInfo, by the data or by the object's dynamic class,
 * and leave the fields to it through untyped pointers.
 */
#include "engine/core/data/Codec.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{
bool IsFloat(const Json& i_Value)
{
    // The limit keeps the later cast to float in range: 1e39 is a valid double but is refused
    // here, as is NaN.
    return i_Value.IsNumber() && std::abs(i_Value.Number()) <= std::numeric_limits<float>::max();
}

template <class I>
bool IsWhole(const Json& i_Value)
{
    const double number = i_Value.Number();
    return i_Value.IsNumber() && number == std::floor(number) && number >= std::numeric_limits<I>::min() &&
           number <= std::numeric_limits<I>::max();
}

bool IsFloats(const Json& i_Value, size_t i_Count)
{
    return i_Value.IsArray() && i_Value.Size() == i_Count && std::ranges::all_of(i_Value.Items(), IsFloat);
}

template <int N>
bool ReadVector(const DataReader& i_Data, VectorOf<N>& o_Value)
{
    const Json& value = i_Data.Value();
    // A list must have exactly N entries, and all are tested before the first is stored, so a bad
    // one leaves o_Value untouched.
    if (!IsFloat(value) && !IsFloats(value, N))
        return i_Data.Expect(false, fmt::format("{} numbers", N));
    for (int i = 0; i < N; ++i)
        o_Value[i] = static_cast<float>((value.IsArray() ? value.Items()[i] : value).Number());
    return true;
}

std::optional<Color> ParseColor(const DataReader& i_Data)
{
    const std::string_view text = i_Data.Value().Text();
    // Without a space, the whole text is the colour; "Ink 0.5" is split after "Ink".
    const size_t space = std::min(text.find(' '), text.size());
    std::optional<Color> color = ParseHexColor(text.substr(0, space));
    if (const Color* named = color ? nullptr : i_Data.Context().NamedColor(text.substr(0, space)))
        color = *named;
    if (color && space < text.size())
    {
        const char* end = text.data() + text.size();
        // The number replaces the colour's alpha, even one given in hex. It must reach the end of
        // the text, so "Ink 0.5x" is refused, and the finite test is needed because from_chars
        // also reads "inf" and "nan".
        if (std::from_chars(text.data() + space + 1, end, color->a).ptr != end || !std::isfinite(color->a))
            return std::nullopt;
    }
    return color;
}
}

void ReadValue(const DataReader& i_Data, bool& o_Value)
{
    if (i_Data.Expect(i_Data.Value().IsBool(), "true or false"))
        o_Value = i_Data.Value().Bool();
}

void ReadValue(const DataReader& i_Data, int& o_Value)
{
    if (i_Data.Expect(IsWhole<int>(i_Data.Value()), "a whole number"))
        o_Value = static_cast<int>(i_Data.Value().Number());
}

void ReadValue(const DataReader& i_Data, unsigned& o_Value)
{
    if (i_Data.Expect(IsWhole<unsigned>(i_Data.Value()), "a whole number that is not negative"))
        o_Value = static_cast<unsigned>(i_Data.Value().Number());
}

void ReadValue(const DataReader& i_Data, float& o_Value)
{
    if (i_Data.Expect(IsFloat(i_Data.Value()), "a number"))
        o_Value = static_cast<float>(i_Data.Value().Number());
}

void ReadValue(const DataReader& i_Data, double& o_Value)
{
    if (i_Data.Expect(i_Data.Value().IsNumber(), "a number"))
        o_Value = i_Data.Value().Number();
}

void ReadValue(const DataReader& i_Data, std::string& o_Value)
{
    if (i_Data.Expect(i_Data.Value().IsText(), "a text"))
        o_Value = i_Data.Value().Text();
}

void ReadValue(const DataReader& i_Data, Vector2& o_Value)
{
    ReadVector(i_Data, o_Value);
}

void ReadValue(const DataReader& i_Data, Vector3& o_Value)
{
    ReadVector(i_Data, o_Value);
}

void ReadValue(const DataReader& i_Data, Vector4& o_Value)
{
    ReadVector(i_Data, o_Value);
}

void ReadValue(const DataReader& i_Data, Vector2Int& o_Value)
{
    // Checks only the shape; the int reader tests each item for wholeness. So [1, 2.5] sets x to
    // 1, reports the second item and leaves y alone.
    if (!i_Data.Expect(IsFloats(i_Data.Value(), 2), "2 whole numbers"))
        return;
    ReadValue(i_Data.Item(0), o_Value.x);
    ReadValue(i_Data.Item(1), o_Value.y);
}

void ReadValue(const DataReader& i_Data, Quaternion& o_Value)
{
    // The count is tested first because ReadVector would report an error for a list of three,
    // which is still valid as Euler degrees. The data holds w last, while the constructor takes it
    // first. A lone number falls through to the degrees and turns all three axes.
    if (Vector4 parts; IsFloats(i_Data.Value(), 4) && ReadVector(i_Data, parts))
        o_Value = Normalized(Quaternion(parts.w, parts.x, parts.y, parts.z));
    else if (Vector3 degrees; ReadVector(i_Data, degrees))
        o_Value = FromEuler(degrees);
}

void ReadValue(const DataReader& i_Data, Color& o_Value)
{
    // Testing the counts first keeps ReadVector from reporting a list of the other length, and
    // from taking a single number as a grey.
    if (Vector3 rgb; IsFloats(i_Data.Value(), 3) && ReadVector(i_Data, rgb))
        o_Value = {rgb.x, rgb.y, rgb.z};
    else if (Vector4 rgba; IsFloats(i_Data.Value(), 4) && ReadVector(i_Data, rgba))
        o_Value = Color::FromVector(rgba);
    else if (const auto color = ParseColor(i_Data); i_Data.Expect(color.has_value(), "a colour"))
        o_Value = *color;
}

void ReadValue(const DataReader& i_Data, Rect& o_Value)
{
    if (Vector4 parts; ReadVector(i_Data, parts))
        o_Value = {parts.x, parts.y, parts.z, parts.w};
}

Json WriteValue(const Vector2& i_Value)
{
    return Json::Array({i_Value.x, i_Value.y});
}

Json WriteValue(const Vector3& i_Value)
{
    return Json::Array({i_Value.x, i_Value.y, i_Value.z});
}

Json WriteValue(const Vector4& i_Value)
{
    return Json::Array({i_Value.x, i_Value.y, i_Value.z, i_Value.w});
}

Json WriteValue(const Vector2Int& i_Value)
{
    return Json::Array({i_Value.x, i_Value.y});
}

Json WriteValue(const Quaternion& i_Value)
{
    // Rounds to thousandths of a degree, so that 29.99996 from the conversion is saved as 30.
    return WriteValue(glm::round(ToEuler(i_Value) * 1000.0f) / 1000.0f);
}

Json WriteValue(const Color& i_Value)
{
    const std::string hex = ToHex(i_Value);
    // Hex is used only if it reads back as exactly the same colour. A channel of 0.5 lies between
    // two hex steps, so such a colour is saved as four numbers.
    return ParseHexColor(hex) == i_Value ? Json(hex) : WriteValue(i_Value.Rgba());
}

Json WriteValue(const Rect& i_Value)
{
    return Json::Array({i_Value.x, i_Value.y, i_Value.width, i_Value.height});
}

std::optional<long long> ReadEnumerator(const DataReader& i_Data, std::span<const Enumerator> i_Names)
{
    const Json& value = i_Data.Value();
    // A number is taken without looking for it among the names, which lets values that WriteValue
    // saved as numbers, for want of a name, load again.
    if (IsWhole<int>(value))
        return static_cast<long long>(value.Number());
    if (value.IsArray())
    {
        long long flags = 0;
        // Names worth 1 and 4 combine to 5. An item that can't be read adds 0, so the other flags
        // survive, and an empty list gives 0.
        for (size_t i = 0; i < value.Size(); ++i)
            flags |= ReadEnumerator(i_Data.Item(i), i_Names).value_or(0);
        return flags;
    }

    if (const auto found = std::ranges::find(i_Names, value.Text(), &Enumerator::Name); found != i_Names.end())
        return found->Value;
    std::string choices = "one of";
    for (const Enumerator& entry : i_Names)
        choices.append(" ").append(entry.Name);
    i_Data.Expect(false, choices);
    return std::nullopt;
}

std::unique_ptr<Authored> LoadAuthored(const DataReader& i_Data, const std::type_info& i_Wanted,
                                       bool (*i_IsWanted)(Authored&))
{
    const TypeInfo* type = TypeInfo::Find(i_Data);
    if (!type)
        return nullptr;
    std::unique_ptr<Authored> object(type->Create());
    // Callers cast the released pointer to the wanted class. An object of another class must be
    // caught here, while it is still owned, or that cast would give null and leak it.
    if (!i_IsWanted(*object))
    {
        i_Data.Error(fmt::format("{} is not a {}", type->Name, ShortTypeName(i_Wanted)));
        return nullptr;
    }
    if (i_Data.Value().IsObject())
        type->Load(dynamic_cast<void*>(object.get()), i_Data);
    return object;
}

// Looks up the object's dynamic class, not the static one. Without a Create function the type
// counts as unregistered, since it could be neither loaded nor copied; callers then return an
// empty result.
static const TypeInfo* RegisteredTypeOf(const Authored& i_Object)
{
    const TypeInfo* type = TypeInfo::Find(typeid(i_Object));
    if (type && type->Create)
        return type;
    Log::Error("{} is not registered, so it can't be saved or copied", FullTypeName(typeid(i_Object)));
    return nullptr;
}

Json SaveAuthored(const Authored& i_Object, ReferenceWriter i_References)
{
    const TypeInfo* type = RegisteredTypeOf(i_Object);
    if (!type)
        return {};
    Json saved = Json().Set("$type", type->Name);
    const Json fields = type->Save(dynamic_cast<const void*>(&i_Object), nullptr, i_References);
    // The fields are saved to an object of their own and appended here, so that "$type" is set
    // before them.
    for (size_t i = 0; i < fields.Size(); ++i)
        saved.Set(fields.Keys()[i], fields.Items()[i]);
    return saved;
}

std::unique_ptr<Authored> CopyAuthored(const Authored& i_Source, const CopyMap& i_Copies)
{
    const TypeInfo* type = RegisteredTypeOf(i_Source);
    if (!type)
        return nullptr;
    std::unique_ptr<Authored> copy(type->Create());
    // The copy starts as a newly created object, and i_Copies lets handles to objects copied along
    // with it point to their copies.
    type->Copy(dynamic_cast<void*>(copy.get()), dynamic_cast<const void*>(&i_Source), i_Copies);
    return copy;
}

#pragma once

#include "engine/core/data/Fields.h"
#include "framework/extensions/SelvorNeededExtensions.h"

#include <optional>

/// Authored values as XML text. References to scene objects and assets are not carried over.
namespace RavixSDK::SelvorNeededExtensions
{
std::string ToXml(const Json& i_Value);
/// False, with an error in the log, when the text is malformed or what it holds doesn't load.
bool ReadXml(std::string_view i_Text, FunctionRef<void(const DataReader&)> i_Load);

/// Nothing for a value that `IsTNull`.
template <class T>
std::optional<std::string> XMLSerialize_ToString(const T& i_Value)
{
    if (IsTNull(i_Value))
        return std::nullopt;
    return ToXml(Codec<T>::Save(i_Value, nullptr, [](const Object&) { return Json(); }));
}

/// Nothing for an empty text, or one that is not a `T`.
template <class T>
std::optional<T> XMLDeserialize_ToObject(std::string_view i_Text)
{
    T value{};
    if (i_Text.empty() || !ReadXml(i_Text, [&](const DataReader& i_Data) { Codec<T>::Load(value, i_Data); }))
        return std::nullopt;
    return value;
}

template <class T>
std::optional<T> Clone(const T& i_Item)
{
    return XMLDeserialize_ToObject<T>(XMLSerialize_ToString(i_Item).value_or(""));
}
}

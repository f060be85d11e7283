#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A JSON value whose members keep their order. Reading it as another kind gives that kind's empty value.
class Json
{
public:
    enum class eKind
    {
        Null,
        Bool,
        Number,
        Text,
        Array,
        Object
    };

    Json() = default;
    Json(bool i_Value) : m_Kind(eKind::Bool), m_Number(i_Value) {}
    Json(double i_Value) : m_Kind(eKind::Number), m_Number(i_Value) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float i_Value);
    Json(std::integral auto i_Value) : Json(static_cast<double>(i_Value)) {}
    Json(std::string i_Value) : m_Kind(eKind::Text), m_Text(std::move(i_Value)) {}
    Json(std::string_view i_Value) : Json(std::string(i_Value)) {}
    Json(const char* i_Value) : Json(std::string(i_Value)) {}

    static Json Array(std::vector<Json> i_Items = {});
    static Json Object();

    /// Nothing for text that is malformed, nested absurdly deep or repeats a key.
    static std::optional<Json> Parse(std::string_view i_Text, std::string* o_Error = nullptr);
    /// On one line, without spaces.
    std::string Dump() const;
    /// Indented, with whatever fits kept on one line: the form of content files.
    std::string DumpPretty() const;

    eKind Kind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == eKind::Null; }
    bool IsBool() const { return m_Kind == eKind::Bool; }
    bool IsNumber() const { return m_Kind == eKind::Number; }
    bool IsText() const { return m_Kind == eKind::Text; }
    bool IsArray() const { return m_Kind == eKind::Array; }
    bool IsObject() const { return m_Kind == eKind::Object; }

    bool Bool() const { return IsBool() && m_Number != 0.0; }
    double Number() const { return IsNumber() ? m_Number : 0.0; }
    const std::string& Text() const { return m_Text; }

    /// The items of an array, or the values of an object in the order of `Keys`.
    const std::vector<Json>& Items() const { return m_Items; }
    std::vector<Json>& Items() { return m_Items; }
    const std::vector<std::string>& Keys() const { return m_Keys; }
    size_t Size() const { return m_Items.size(); }

    const Json* Find(std::string_view i_Key) const;
    Json* Find(std::string_view i_Key);
    /// Null when there is no such member.
    const Json& operator[](std::string_view i_Key) const;

    /// These make the value an object or an array first, if it is not one, and return it for chaining.
    Json& Set(std::string_view i_Key, Json i_Value);
    Json& Append(Json i_Value);
    void Remove(std::string_view i_Key);

    bool operator==(const Json& i_Other) const;

private:
    eKind m_Kind = eKind::Null;
    double m_Number = 0.0;
    std::string m_Text;
    std::vector<std::string> m_Keys;
    std::vector<Json> m_Items;
};

/*
 * Parses, edits and writes JSON values. Parsing feeds the library's events to a builder that keeps
 * a stack of open containers and attaches each finished value to its parent; an event that returns
 * false stops the parse. Writing recurses over the value, either on one line or broken up where a
 * line would grow too long. An object's keys and values sit in two parallel vectors, so each edit
 * must change both at the same index.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{
constexpr size_t DeepestNesting = 100;
constexpr size_t LineWidth = 120;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json>
{
public:
    bool null() override { return add({}); }
    bool boolean(bool i_Value) override { return add(i_Value); }
    // Whole numbers are stored as doubles too, so they are exact only up to 2^53.
    bool number_integer(number_integer_t i_Value) override { return add(i_Value); }
    bool number_unsigned(number_unsigned_t i_Value) override { return add(i_Value); }
    bool number_float(number_float_t i_Value, const string_t&) override { return add(i_Value); }
    bool string(string_t& i_Value) override { return add(std::move(i_Value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return open(Json::Object()); }
    bool start_array(size_t) override { return open(Json::Array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& i_Key) override
    {
        // The key waits in its container until the value arrives, which may be after a whole
        // nested container has been opened and closed.
        m_Open.back().Key = i_Key;
        return !m_Open.back().Value.Find(i_Key) || fail(fmt::format("the key \"{}\" is repeated", i_Key));
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& i_Error) override
    {
        // The library's message starts with a bracketed exception id; the text after "] " is kept.
        const std::string_view text = i_Error.what();
        return fail(std::string(text.substr(text.find("] ") + 2)));
    }

    Json Result;
    std::string Error;

private:
    struct Container
    {
        Json Value;
        std::string Key;
    };

    // With no container open, the value is the document itself.
    bool add(Json i_Value)
    {
        if (m_Open.empty())
            Result = std::move(i_Value);
        else if (Container& parent = m_Open.back(); parent.Value.IsArray())
            parent.Value.Append(std::move(i_Value));
        else
            parent.Value.Set(parent.Key, std::move(i_Value));
        return true;
    }

    bool open(Json i_Container)
    {
        m_Open.push_back({std::move(i_Container), {}});
        // The 100th nested container is accepted and the 101st refused, which also bounds the
        // recursion when the result is written.
        return m_Open.size() <= DeepestNesting || fail("nested too deeply");
    }

    bool close()
    {
        // The value is moved out before the pop, so that `add` sees the parent at the back of the
        // stack, or an empty stack for the outermost container.
        Json value = std::move(m_Open.back().Value);
        m_Open.pop_back();
        return add(std::move(value));
    }

    bool fail(std::string i_Error)
    {
        Error = std::move(i_Error);
        return false;
    }

    std::vector<Container> m_Open;
};

std::string Quote(const std::string& i_Text)
{
    // Invalid UTF-8 is written as the replacement character; the default handler would throw.
    return nlohmann::json(i_Text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string OnOneLine(const Json& i_Value, std::string_view i_Space)
{
    if (i_Value.IsText())
        return Quote(i_Value.Text());
    if (i_Value.IsBool())
        return i_Value.Bool() ? "true" : "false";
    // JSON has no form for infinity or NaN, so these fall through to "null".
    if (i_Value.IsNumber() && std::isfinite(i_Value.Number()))
        return fmt::format("{}", i_Value.Number());
    if (!i_Value.IsArray() && !i_Value.IsObject())
        return "null";

    std::string text = i_Value.IsArray() ? "[" : "{";
    for (size_t i = 0; i < i_Value.Size(); ++i)
    {
        if (i > 0)
            text.append(",").append(i_Space);
        if (i_Value.IsObject())
            text.append(Quote(i_Value.Keys()[i])).append(":").append(i_Space);
        text += OnOneLine(i_Value.Items()[i], i_Space);
    }
    return text + (i_Value.IsArray() ? "]" : "}");
}

// `i_Column` is where the value's text starts, after indentation and key. Under the key "a" at
// indent 2 that is 7, so up to 112 characters stay on the line, with room for a comma. The
// outermost value has indent 0 and is broken up unless it is empty.
std::string Indented(const Json& i_Value, size_t i_Indent, size_t i_Column)
{
    std::string text = OnOneLine(i_Value, " ");
    if (i_Value.Size() == 0 || (i_Indent > 0 && i_Column + text.size() < LineWidth))
        return text;

    text = i_Value.IsArray() ? "[\n" : "{\n";
    for (size_t i = 0; i < i_Value.Size(); ++i)
    {
        const std::string start =
            std::string(i_Indent + 2, ' ') + (i_Value.IsObject() ? Quote(i_Value.Keys()[i]) + ": " : "");
        text += start + Indented(i_Value.Items()[i], i_Indent + 2, start.size());
        text += i + 1 < i_Value.Size() ? ",\n" : "\n";
    }
    return text + std::string(i_Indent, ' ') + (i_Value.IsArray() ? "]" : "}");
}
}

Json::Json(float i_Value) : Json(static_cast<double>(i_Value))
{
    // Widening 0.1f directly gives 0.10000000149…; printing the float as "0.1" and reading that
    // back as a double gives 0.1.
    const std::string shortest = fmt::format("{}", i_Value);
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), m_Number);
}

Json Json::Array(std::vector<Json> i_Items)
{
    Json value;
    value.m_Kind = eKind::Array;
    value.m_Items = std::move(i_Items);
    return value;
}

Json Json::Object()
{
    Json value;
    value.m_Kind = eKind::Object;
    return value;
}

std::optional<Json> Json::Parse(std::string_view i_Text, std::string* o_Error)
{
    Builder builder;
    if (nlohmann::json::sax_parse(i_Text, &builder))
        return std::move(builder.Result);
    if (o_Error)
        *o_Error = builder.Error;
    return std::nullopt;
}

std::string Json::Dump() const
{
    return OnOneLine(*this, "");
}

std::string Json::DumpPretty() const
{
    return Indented(*this, 0, 0) + "\n";
}

const Json* Json::Find(std::string_view i_Key) const
{
    // A linear search; values that aren't objects have no keys, so nothing is found in them.
    const auto found = std::ranges::find(m_Keys, i_Key);
    return found == m_Keys.end() ? nullptr : &m_Items[static_cast<size_t>(found - m_Keys.begin())];
}

Json* Json::Find(std::string_view i_Key)
{
    return const_cast<Json*>(std::as_const(*this).Find(i_Key));
}

const Json& Json::operator[](std::string_view i_Key) const
{
    // One shared null serves every miss, so look-ups can be chained through members that don't
    // exist.
    static const Json null;
    const Json* member = Find(i_Key);
    return member ? *member : null;
}

Json& Json::Set(std::string_view i_Key, Json i_Value)
{
    // Whatever a value of another kind held is discarded here.
    if (!IsObject())
        *this = Object();
    if (Json* member = Find(i_Key))
        *member = std::move(i_Value);
    else
    {
        m_Keys.emplace_back(i_Key);
        m_Items.push_back(std::move(i_Value));
    }
    return *this;
}

Json& Json::Append(Json i_Value)
{
    if (!IsArray())
        *this = Array();
    m_Items.push_back(std::move(i_Value));
    return *this;
}

void Json::Remove(std::string_view i_Key)
{
    const auto found = std::ranges::find(m_Keys, i_Key);
    if (found == m_Keys.end())
        return;
    // The item goes first: erasing from `m_Keys` invalidates `found`, which gives the index.
    m_Items.erase(m_Items.begin() + (found - m_Keys.begin()));
    m_Keys.erase(found);
}

bool Json::operator==(const Json& i_Other) const
{
    // Member order counts: {"a":1,"b":2} differs from {"b":2,"a":1}. Comparing kinds keeps `true`
    // apart from 1, as both store 1.0.
    return m_Kind == i_Other.m_Kind && m_Number == i_Other.m_Number && m_Text == i_Other.m_Text &&
           m_Keys == i_Other.m_Keys && m_Items == i_Other.m_Items;
}

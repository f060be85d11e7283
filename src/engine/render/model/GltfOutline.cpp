#include "engine/render/model/GltfOutline.h"

#include "engine/render/model/GltfDocument.h"
#include "engine/render/model/GltfShapes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

namespace
{
bool IsSpace(char i_Each)
{
    return i_Each == ' ' || i_Each == '\n' || i_Each == '\r' || i_Each == '\t';
}

bool IsOfNumber(char i_Each)
{
    return (i_Each >= '0' && i_Each <= '9') || i_Each == '-' || i_Each == '+' || i_Each == '.' || i_Each == 'e' ||
           i_Each == 'E';
}

/// A recursive reader of the JSON's grammar that only counts and compares kinds; it stops at the first damage, or
/// just past the deepest nesting allowed. Of the value that it is at, it keeps the pattern ("meshes[].name"), and the
/// steps to it, from which its path ("meshes[2].name") is spelt only for a fault.
class Outline
{
public:
    explicit Outline(std::string_view i_Json) : m_Json(i_Json)
    {
        if (m_Json.starts_with("\xEF\xBB\xBF"))
            m_At = 3;
        m_IsDamaged = !value(0, GltfShapeOf(m_Pattern), nullptr);
        skipSpace();
        m_IsDamaged = m_IsDamaged || m_At != m_Json.size();
    }

    std::string Problem() const
    {
        if (m_IsTooDeep)
            return fmt::format("its JSON is nested more than {} deep", GltfDocument::MostNesting);
        if (!m_IsDamaged && !m_HasVersion)
            return "it gives no glTF version; only glTF 2.0 is read";
        if (!m_IsDamaged && !m_Version.starts_with('2'))
            return fmt::format("it is glTF {}, and only glTF 2.0 is read: export it again", m_Version);
        // Nodes first, since they have a budget of their own.
        if (const auto nodes = m_Entries.find("nodes[]");
            nodes != m_Entries.end() && nodes->second > GltfDocument::MostNodes)
            return fmt::format("it has {} nodes, more than the {} that a model may have", nodes->second,
                               GltfDocument::MostNodes);
        for (const auto& [pattern, count] : m_Entries)
            if (count > GltfDocument::MostEntries)
            {
                const std::string_view list = std::string_view(pattern).substr(0, pattern.size() - 2);
                return fmt::format("it has {} {}, more than the {} that a model may have", count,
                                   list.substr(list.rfind('.') + 1), GltfDocument::MostEntries);
            }
        if (m_Values > GltfDocument::MostValues)
            return fmt::format("its JSON holds {} values, more than the {} that a model may have", m_Values,
                               GltfDocument::MostValues);
        return m_IsDamaged ? std::string() : m_Misshapen;
    }

private:
    /// A key of an object, or an item of a list.
    struct Step
    {
        std::string_view Key;
        size_t Item = 0;
        bool IsItem = false;
    };

    void skipSpace()
    {
        while (m_At < m_Json.size() && IsSpace(m_Json[m_At]))
            ++m_At;
    }

    bool take(char i_Each)
    {
        skipSpace();
        if (m_At >= m_Json.size() || m_Json[m_At] != i_Each)
            return false;
        ++m_At;
        return true;
    }

    /// A text, past its opening quote; its raw contents, escapes and all.
    bool text(std::string_view& o_Text)
    {
        const size_t start = m_At;
        for (; m_At < m_Json.size() && m_Json[m_At] != '"'; ++m_At)
            if (m_Json[m_At] == '\\')
                ++m_At;
        if (m_At >= m_Json.size())
            return false;
        o_Text = m_Json.substr(start, m_At++ - start);
        return true;
    }

    bool literal(std::string_view i_Word)
    {
        if (!m_Json.substr(m_At).starts_with(i_Word))
            return false;
        m_At += i_Word.size();
        return true;
    }

    /// The value at the reader's place, of the shape that its pattern has if the game reads it, and counted among
    /// the entries of its list if it is an object or a list.
    bool value(int i_Depth, const GltfShape* i_Shape, size_t* io_Entries)
    {
        skipSpace();
        if (m_At >= m_Json.size())
            return false;
        ++m_Values;
        const char first = m_Json[m_At];
        eGltfKind kind = eGltfKind::Number;
        size_t items = 0;
        if (first == '{' || first == '[')
        {
            if (i_Depth >= GltfDocument::MostNesting)
            {
                m_IsTooDeep = true;
                return false;
            }
            if (io_Entries)
                ++*io_Entries;
            ++m_At;
            kind = first == '{' ? eGltfKind::Object : eGltfKind::List;
            if (!(first == '{' ? members(i_Depth, i_Shape) : list(i_Depth, i_Shape, items)))
                return false;
        }
        else if (first == '"')
        {
            ++m_At;
            kind = eGltfKind::Text;
            std::string_view contents;
            if (!text(contents))
                return false;
            if (m_Pattern == "asset.version")
            {
                m_HasVersion = true;
                m_Version = contents;
            }
            if (i_Shape && !i_Shape->Choices.empty() &&
                std::ranges::find(i_Shape->Choices, contents) == i_Shape->Choices.end() && m_Misshapen.empty())
                m_Misshapen = fmt::format("{} is \"{}\", where {} belongs", path(), contents,
                                          fmt::join(i_Shape->Choices, " or "));
        }
        else if (literal("true") || literal("false"))
            kind = eGltfKind::Bool;
        else if (literal("null"))
            kind = eGltfKind::Null;
        else
        {
            const size_t start = m_At;
            while (m_At < m_Json.size() && IsOfNumber(m_Json[m_At]))
                ++m_At;
            if (m_At == start)
                return false;
            kind = m_Json.substr(start, m_At - start).find_first_of(".eE") == std::string_view::npos
                       ? eGltfKind::Whole
                       : eGltfKind::Number;
        }
        judge(i_Shape, kind, items);
        return true;
    }

    /// Of an object whose shape, if the game reads it, names the keys that it requires.
    bool members(int i_Depth, const GltfShape* i_Shape)
    {
        const std::vector<std::string_view>* required = i_Shape ? &i_Shape->Required : nullptr;
        std::vector<bool> isGiven(required ? required->size() : 0);
        if (take('}'))
            return judgeRequired(required, isGiven);
        do
        {
            std::string_view key;
            if (!take('"') || !text(key) || !take(':'))
                return false;
            for (size_t i = 0; i < isGiven.size(); ++i)
                isGiven[i] = isGiven[i] || (*required)[i] == key;
            const size_t patternSize = m_Pattern.size();
            (m_Pattern.empty() ? m_Pattern : m_Pattern.append(".")).append(key);
            m_Steps.push_back({.Key = key});
            // Nothing that the game reads lies inside a value that it doesn't.
            const bool isRead = value(i_Depth + 1, i_Shape ? shapeOf(m_Pattern) : nullptr, nullptr);
            m_Steps.pop_back();
            m_Pattern.resize(patternSize);
            if (!isRead)
                return false;
        } while (take(','));
        return take('}') && judgeRequired(required, isGiven);
    }

    bool list(int i_Depth, const GltfShape* i_Shape, size_t& o_Items)
    {
        if (take(']'))
            return true;
        const size_t patternSize = m_Pattern.size();
        m_Pattern += "[]";
        const GltfShape* shape = i_Shape ? shapeOf(m_Pattern) : nullptr;
        size_t& entries = m_Entries[m_Pattern];
        m_Steps.push_back({.IsItem = true});
        bool isRead = true;
        do
        {
            m_Steps.back().Item = o_Items++;
            isRead = value(i_Depth + 1, shape, &entries);
        } while (isRead && take(','));
        m_Steps.pop_back();
        m_Pattern.resize(patternSize);
        return isRead && take(']');
    }

    /// Only until the first value of the wrong shape is found.
    const GltfShape* shapeOf(std::string_view i_Pattern) const
    {
        return m_Misshapen.empty() ? GltfShapeOf(i_Pattern) : nullptr;
    }

    std::string path() const
    {
        std::string path;
        for (const Step& step : m_Steps)
            if (step.IsItem)
                fmt::format_to(std::back_inserter(path), "[{}]", step.Item);
            else
                (path.empty() ? path : path.append(".")).append(step.Key);
        return path.empty() ? "its JSON" : path;
    }

    /// Keeps the first value that the game reads whose kind, or number of items, is not what the format says.
    void judge(const GltfShape* i_Shape, eGltfKind i_Kind, size_t i_Items)
    {
        if (!i_Shape || !m_Misshapen.empty())
            return;
        const bool isKind =
            i_Kind == i_Shape->Kind || (i_Kind == eGltfKind::Whole && i_Shape->Kind == eGltfKind::Number);
        if (!isKind)
            m_Misshapen =
                fmt::format("{} is {}, where {} belongs", path(), GltfKindName(i_Kind), GltfKindName(i_Shape->Kind));
        else if (i_Shape->Items > 0 && i_Items != i_Shape->Items)
            m_Misshapen =
                fmt::format("{} is a list of {}, where a list of {} numbers belongs", path(), i_Items, i_Shape->Items);
    }

    /// Keeps the first object that lacks a key that the format requires.
    bool judgeRequired(const std::vector<std::string_view>* i_Required, const std::vector<bool>& i_IsGiven)
    {
        if (const auto missing = std::ranges::find(i_IsGiven, false); missing != i_IsGiven.end() && m_Misshapen.empty())
            m_Misshapen = fmt::format("{} has no {}, which the format requires", path(),
                                      (*i_Required)[missing - i_IsGiven.begin()]);
        return true;
    }

    std::string_view m_Json;
    size_t m_At = 0;
    std::string m_Pattern;
    std::vector<Step> m_Steps;
    bool m_IsDamaged = false;
    bool m_IsTooDeep = false;
    bool m_HasVersion = false;
    std::string m_Version;
    std::map<std::string, size_t> m_Entries; ///< The objects and lists that are items of lists, by pattern.
    size_t m_Values = 0;
    std::string m_Misshapen; ///< The first value of the wrong shape.
};
}

std::string GltfOutlineProblem(std::string_view i_Json)
{
    return Outline(i_Json).Problem();
}

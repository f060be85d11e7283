#include "engine/render/model/GltfOutline.h"

#include "engine/render/model/GltfDocument.h"
#include "engine/render/model/GltfShapes.h"

#include <fmt/format.h>

#include <map>

namespace
{
/// A recursive reader of the JSON's grammar that only counts and compares kinds; it stops at the first damage, or
/// just past the deepest nesting allowed.
class Outline
{
public:
    explicit Outline(std::string_view i_Json) : m_Json(i_Json)
    {
        if (m_Json.starts_with("\xEF\xBB\xBF"))
            m_At = 3;
        std::string pattern;
        std::string path;
        m_IsDamaged = !value(pattern, path, 0, GltfShapeOf(pattern), nullptr);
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
                const std::string_view list = std::string_view(pattern).substr(0, pattern.rfind("[]"));
                return fmt::format("it has {} {}, more than the {} that a model may have", count,
                                   list.substr(list.rfind('.') + 1), GltfDocument::MostEntries);
            }
        if (m_Values > GltfDocument::MostValues)
            return fmt::format("its JSON holds {} values, more than the {} that a model may have", m_Values,
                               GltfDocument::MostValues);
        return m_IsDamaged ? std::string() : m_Misshapen;
    }

private:
    void skipSpace()
    {
        while (m_At < m_Json.size() && std::string_view(" \t\r\n").find(m_Json[m_At]) != std::string_view::npos)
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

    /// The value at the reader's place, under the path of its pattern ("meshes[].name") and its place
    /// ("meshes[2].name"), which are restored before it returns; of the shape that the pattern has, if any, and
    /// counted among the entries of its list if it is an object or a list.
    bool value(std::string& io_Pattern, std::string& io_Path, int i_Depth, const GltfShape* i_Shape, size_t* io_Entries)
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
            if (!(first == '{' ? members(io_Pattern, io_Path, i_Depth) : list(io_Pattern, io_Path, i_Depth, items)))
                return false;
        }
        else if (first == '"')
        {
            ++m_At;
            kind = eGltfKind::Text;
            std::string_view contents;
            if (!text(contents))
                return false;
            if (io_Pattern == "asset.version")
            {
                m_HasVersion = true;
                m_Version = contents;
            }
        }
        else if (literal("true") || literal("false"))
            kind = eGltfKind::Bool;
        else if (literal("null"))
            kind = eGltfKind::Null;
        else
        {
            const size_t start = m_At;
            while (m_At < m_Json.size() &&
                   std::string_view("+-0123456789.eE").find(m_Json[m_At]) != std::string_view::npos)
                ++m_At;
            if (m_At == start)
                return false;
            kind = m_Json.substr(start, m_At - start).find_first_of(".eE") == std::string_view::npos
                       ? eGltfKind::Whole
                       : eGltfKind::Number;
        }
        judge(i_Shape, io_Path, kind, items);
        return true;
    }

    bool members(std::string& io_Pattern, std::string& io_Path, int i_Depth)
    {
        const std::vector<std::string_view>* required = m_Misshapen.empty() ? GltfRequiredKeys(io_Pattern) : nullptr;
        std::vector<bool> isGiven(required ? required->size() : 0);
        if (take('}'))
            return judgeRequired(required, isGiven, io_Path);
        do
        {
            std::string_view key;
            if (!take('"') || !text(key) || !take(':'))
                return false;
            for (size_t i = 0; i < isGiven.size(); ++i)
                isGiven[i] = isGiven[i] || (*required)[i] == key;
            const size_t patternSize = io_Pattern.size();
            const size_t pathSize = io_Path.size();
            for (std::string* each : {&io_Pattern, &io_Path})
                (each->empty() ? *each : each->append(".")).append(key);
            const bool isRead = value(io_Pattern, io_Path, i_Depth + 1, shapeOf(io_Pattern), nullptr);
            io_Pattern.resize(patternSize);
            io_Path.resize(pathSize);
            if (!isRead)
                return false;
        } while (take(','));
        return take('}') && judgeRequired(required, isGiven, io_Path);
    }

    /// Keeps the first object that lacks a key that the format requires.
    bool judgeRequired(const std::vector<std::string_view>* i_Required, const std::vector<bool>& i_IsGiven,
                       std::string_view i_Path)
    {
        if (const auto missing = std::ranges::find(i_IsGiven, false); missing != i_IsGiven.end() && m_Misshapen.empty())
            m_Misshapen = fmt::format("{} has no {}, which the format requires", i_Path.empty() ? "its JSON" : i_Path,
                                      (*i_Required)[missing - i_IsGiven.begin()]);
        return true;
    }

    bool list(std::string& io_Pattern, std::string& io_Path, int i_Depth, size_t& o_Items)
    {
        if (take(']'))
            return true;
        const size_t patternSize = io_Pattern.size();
        io_Pattern += "[]";
        const GltfShape* shape = shapeOf(io_Pattern);
        size_t& entries = m_Entries[io_Pattern];
        bool isRead = true;
        do
        {
            const size_t pathSize = io_Path.size();
            fmt::format_to(std::back_inserter(io_Path), "[{}]", o_Items++);
            isRead = value(io_Pattern, io_Path, i_Depth + 1, shape, &entries);
            io_Path.resize(pathSize);
        } while (isRead && take(','));
        io_Pattern.resize(patternSize);
        return isRead && take(']');
    }

    /// Only until the first value of the wrong shape is found.
    const GltfShape* shapeOf(std::string_view i_Pattern) const
    {
        return m_Misshapen.empty() ? GltfShapeOf(i_Pattern) : nullptr;
    }

    /// Keeps the first value that the game reads whose kind, or number of items, is not what the format says.
    void judge(const GltfShape* i_Shape, std::string_view i_Path, eGltfKind i_Kind, size_t i_Items)
    {
        if (!i_Shape || !m_Misshapen.empty())
            return;
        const std::string_view part = i_Path.empty() ? "its JSON" : i_Path;
        const bool isKind =
            i_Kind == i_Shape->Kind || (i_Kind == eGltfKind::Whole && i_Shape->Kind == eGltfKind::Number);
        if (!isKind)
            m_Misshapen =
                fmt::format("{} is {}, where {} belongs", part, GltfKindName(i_Kind), GltfKindName(i_Shape->Kind));
        else if (i_Shape->Items > 0 && i_Items != i_Shape->Items)
            m_Misshapen =
                fmt::format("{} is a list of {}, where a list of {} numbers belongs", part, i_Items, i_Shape->Items);
    }

    std::string_view m_Json;
    size_t m_At = 0;
    bool m_IsDamaged = false;
    bool m_IsTooDeep = false;
    bool m_HasVersion = false;
    std::string m_Version;
    std::map<std::string, size_t> m_Entries; ///< The objects and lists that are items of lists, by pattern.
    size_t m_Values = 0;
    std::string m_Misshapen; ///< The first value of the wrong kind.
};
}

std::string GltfOutlineProblem(std::string_view i_Json)
{
    return Outline(i_Json).Problem();
}

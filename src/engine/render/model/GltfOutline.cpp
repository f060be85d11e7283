#include "engine/render/model/GltfOutline.h"

#include "engine/render/model/GltfDocument.h"

#include <fmt/format.h>

#include <map>

namespace
{
enum class eKind
{
    Object,
    List,
    Whole, ///< A number without a fraction or an exponent, as the format's indices and counts are.
    Number,
    Text,
    Bool,
    Null
};

const char* KindName(eKind i_Kind)
{
    constexpr const char* Names[] = {"an object",     "a list", "a whole number", "a number", "a text",
                                     "true or false", "null"};
    return Names[static_cast<int>(i_Kind)];
}

/// The kind of a value that the game reads, by its path: "[]" stands for any item of a list, "*" for any key.
struct Shape
{
    eKind Kind;
    size_t Items = 0; ///< Of a list that must have so many; 0 for any number.
};

using Shapes = std::map<std::string, Shape, std::less<>>;

const Shapes& ReadShapes()
{
    using enum eKind;
    static const Shapes shapes = [] {
        Shapes all{{"", {Object}},
                   {"asset", {Object}},
                   {"asset.version", {Text}},
                   {"scene", {Whole}},
                   {"scenes[].nodes", {List}},
                   {"scenes[].nodes[]", {Whole}},
                   {"extensionsRequired[]", {Text}},
                   {"extensionsUsed[]", {Text}}};
        // Each list of the file holds objects.
        for (const char* list : {"scenes", "nodes", "meshes", "materials", "skins", "animations", "accessors",
                                 "bufferViews", "buffers", "extensionsRequired", "extensionsUsed"})
        {
            all[list] = {List};
            if (!std::string_view(list).starts_with("extensions"))
                all[std::string(list) + "[]"] = {Object};
        }
        const auto add = [&](std::string_view i_Owner, std::initializer_list<std::pair<const char*, Shape>> i_Keys) {
            for (const auto& [key, shape] : i_Keys)
            {
                const std::string path = fmt::format("{}.{}", i_Owner, key);
                all[path] = shape;
                if (shape.Items > 0)
                    all[path + "[]"] = {Number};
            }
        };
        add("nodes[]", {{"name", {Text}},
                        {"children", {List}},
                        {"mesh", {Whole}},
                        {"skin", {Whole}},
                        {"matrix", {List, 16}},
                        {"translation", {List, 3}},
                        {"rotation", {List, 4}},
                        {"scale", {List, 3}}});
        all["nodes[].children[]"] = {Whole};
        add("meshes[]", {{"name", {Text}}, {"primitives", {List}}});
        all["meshes[].primitives[]"] = {Object};
        add("meshes[].primitives[]",
            {{"attributes", {Object}}, {"indices", {Whole}}, {"material", {Whole}}, {"mode", {Whole}}});
        all["meshes[].primitives[].attributes.*"] = {Whole};
        add("materials[]",
            {{"name", {Text}}, {"pbrMetallicRoughness", {Object}}, {"alphaMode", {Text}}, {"doubleSided", {Bool}}});
        add("materials[].pbrMetallicRoughness", {{"baseColorFactor", {List, 4}}, {"baseColorTexture", {Object}}});
        add("skins[]", {{"joints", {List}}, {"inverseBindMatrices", {Whole}}});
        all["skins[].joints[]"] = {Whole};
        add("animations[]", {{"name", {Text}}, {"channels", {List}}, {"samplers", {List}}});
        all["animations[].channels[]"] = {Object};
        all["animations[].samplers[]"] = {Object};
        add("animations[].channels[]", {{"sampler", {Whole}}, {"target", {Object}}});
        add("animations[].channels[].target", {{"node", {Whole}}, {"path", {Text}}});
        add("animations[].samplers[]", {{"input", {Whole}}, {"output", {Whole}}, {"interpolation", {Text}}});
        add("accessors[]", {{"bufferView", {Whole}},
                            {"byteOffset", {Whole}},
                            {"componentType", {Whole}},
                            {"normalized", {Bool}},
                            {"count", {Whole}},
                            {"type", {Text}},
                            {"sparse", {Object}}});
        add("accessors[].sparse", {{"count", {Whole}}, {"indices", {Object}}, {"values", {Object}}});
        add("accessors[].sparse.indices",
            {{"bufferView", {Whole}}, {"byteOffset", {Whole}}, {"componentType", {Whole}}});
        add("accessors[].sparse.values", {{"bufferView", {Whole}}, {"byteOffset", {Whole}}});
        add("bufferViews[]",
            {{"buffer", {Whole}}, {"byteOffset", {Whole}}, {"byteLength", {Whole}}, {"byteStride", {Whole}}});
        add("buffers[]", {{"byteLength", {Whole}}, {"uri", {Text}}});
        return all;
    }();
    return shapes;
}

const Shape* ShapeOf(std::string_view i_Pattern)
{
    const Shapes& shapes = ReadShapes();
    if (const auto found = shapes.find(i_Pattern); found != shapes.end())
        return &found->second;
    // The only object whose keys are any names that the file gives.
    constexpr std::string_view Attributes = "meshes[].primitives[].attributes.";
    static const Shape* const attribute = &shapes.at(fmt::format("{}*", Attributes));
    return i_Pattern.starts_with(Attributes) && i_Pattern.find_first_of(".[", Attributes.size()) == std::string::npos
               ? attribute
               : nullptr;
}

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
        m_IsDamaged = !value(pattern, path, 0, ShapeOf(pattern), nullptr);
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
    bool value(std::string& io_Pattern, std::string& io_Path, int i_Depth, const Shape* i_Shape, size_t* io_Entries)
    {
        skipSpace();
        if (m_At >= m_Json.size())
            return false;
        ++m_Values;
        const char first = m_Json[m_At];
        eKind kind = eKind::Number;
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
            kind = first == '{' ? eKind::Object : eKind::List;
            if (!(first == '{' ? members(io_Pattern, io_Path, i_Depth) : list(io_Pattern, io_Path, i_Depth, items)))
                return false;
        }
        else if (first == '"')
        {
            ++m_At;
            kind = eKind::Text;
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
            kind = eKind::Bool;
        else if (literal("null"))
            kind = eKind::Null;
        else
        {
            const size_t start = m_At;
            while (m_At < m_Json.size() &&
                   std::string_view("+-0123456789.eE").find(m_Json[m_At]) != std::string_view::npos)
                ++m_At;
            if (m_At == start)
                return false;
            kind = m_Json.substr(start, m_At - start).find_first_of(".eE") == std::string_view::npos ? eKind::Whole
                                                                                                     : eKind::Number;
        }
        judge(i_Shape, io_Path, kind, items);
        return true;
    }

    bool members(std::string& io_Pattern, std::string& io_Path, int i_Depth)
    {
        if (take('}'))
            return true;
        do
        {
            std::string_view key;
            if (!take('"') || !text(key) || !take(':'))
                return false;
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
        return take('}');
    }

    bool list(std::string& io_Pattern, std::string& io_Path, int i_Depth, size_t& o_Items)
    {
        if (take(']'))
            return true;
        const size_t patternSize = io_Pattern.size();
        io_Pattern += "[]";
        const Shape* shape = shapeOf(io_Pattern);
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
    const Shape* shapeOf(std::string_view i_Pattern) const
    {
        return m_Misshapen.empty() ? ShapeOf(i_Pattern) : nullptr;
    }

    /// Keeps the first value that the game reads whose kind, or number of items, is not what the format says.
    void judge(const Shape* shape, std::string_view i_Path, eKind i_Kind, size_t i_Items)
    {
        if (!shape || !m_Misshapen.empty())
            return;
        const std::string_view part = i_Path.empty() ? "its JSON" : i_Path;
        const bool isKind = i_Kind == shape->Kind || (i_Kind == eKind::Whole && shape->Kind == eKind::Number);
        if (!isKind)
            m_Misshapen = fmt::format("{} is {}, where {} belongs", part, KindName(i_Kind), KindName(shape->Kind));
        else if (shape->Items > 0 && i_Items != shape->Items)
            m_Misshapen =
                fmt::format("{} is a list of {}, where a list of {} numbers belongs", part, i_Items, shape->Items);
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

/*
 * Holds one table of the JSON paths that the converter reads, and answers lookups in it by path
 * pattern. The table is built on the first lookup and doesn't change afterwards, so the pointers
 * that GltfShapeOf hands out stay good while the program runs. Kinds are entered first; the
 * required keys and the allowed texts are then set on entries that already exist. A path without
 * an entry gives null, which tells the caller that the game doesn't read that value.
 */
#include "engine/render/model/GltfShapes.h"

#include <fmt/format.h>

#include <string>
#include <unordered_map>

namespace
{
// Lets the map be searched by a string_view without building a std::string. That needs
// is_transparent on both the hash and the comparison, and std::equal_to<> has its own. A stored
// key becomes a view before it is hashed, so equal texts get equal hashes.
struct TextHash
{
    using is_transparent = void;
    size_t operator()(std::string_view i_Text) const { return std::hash<std::string_view>()(i_Text); }
};

using Shapes = std::unordered_map<std::string, GltfShape, TextHash, std::equal_to<>>;

/// Every value that the converter reads, with its kind; "*" stands for any key.
const Shapes& ReadShapes()
{
    using enum eGltfKind;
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
            // For "meshes" this enters "meshes" as a list and "meshes[]" as an object. The two
            // extension lists hold texts, and their items already have entries from above, so only
            // the list itself is set for them.
            all[list] = {List};
            if (!std::string_view(list).starts_with("extensions"))
                all[std::string(list) + "[]"] = {Object};
        }
        // Enters keys below an owner's path. A list with a fixed count gets an entry for its items
        // too: "matrix" with 16 below "nodes[]" makes "nodes[].matrix" a list and
        // "nodes[].matrix[]" a number. A list without a count gets none, so its items need a line
        // of their own after the call.
        const auto add = [&](std::string_view i_Owner,
                             std::initializer_list<std::pair<const char*, GltfShape>> i_Keys) {
            for (const auto& [key, shape] : i_Keys)
            {
                const std::string path = fmt::format("{}.{}", i_Owner, key);
                // This replaces the whole shape, so an add that came after the two loops at the
                // end would wipe the Required or Choices of its path.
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
        // The star is ordinary text to the map. GltfShapeOf falls back to this entry for attribute
        // names, which can't be listed ahead.
        all["meshes[].primitives[].attributes.*"] = {Whole};
        add("materials[]",
            {{"name", {Text}}, {"pbrMetallicRoughness", {Object}}, {"alphaMode", {Text}}, {"doubleSided", {Bool}}});
        // Nothing inside baseColorTexture is entered, so the keys within it have no shape.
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
        // The values have no component type here because the format takes it from the accessor
        // whose items they replace.
        add("accessors[].sparse.values", {{"bufferView", {Whole}}, {"byteOffset", {Whole}}});
        add("bufferViews[]",
            {{"buffer", {Whole}}, {"byteOffset", {Whole}}, {"byteLength", {Whole}}, {"byteStride", {Whole}}});
        add("buffers[]", {{"byteLength", {Whole}}, {"uri", {Text}}});
        // The keys that the format requires of an object.
        const std::pair<const char*, std::vector<std::string_view>> required[] = {
            {"asset", {"version"}},
            {"meshes[]", {"primitives"}},
            {"meshes[].primitives[]", {"attributes"}},
            {"skins[]", {"joints"}},
            {"animations[]", {"channels", "samplers"}},
            {"animations[].channels[]", {"sampler", "target"}},
            {"animations[].channels[].target", {"path"}},
            {"animations[].samplers[]", {"input", "output"}},
            {"accessors[]", {"componentType", "count", "type"}},
            {"accessors[].sparse", {"count", "indices", "values"}},
            {"accessors[].sparse.indices", {"bufferView", "componentType"}},
            {"accessors[].sparse.values", {"bufferView"}},
            {"bufferViews[]", {"buffer", "byteLength"}},
            {"buffers[]", {"byteLength"}},
        };
        // With at, a path that was never entered throws, where [] would quietly add a new entry
        // for it.
        for (const auto& [object, keys] : required)
            all.at(object).Required = keys;
        // The texts that the format allows where it names a choice.
        const std::pair<const char*, std::vector<std::string_view>> choices[] = {
            {"materials[].alphaMode", {"OPAQUE", "MASK", "BLEND"}},
            {"animations[].channels[].target.path", {"translation", "rotation", "scale", "weights"}},
            {"animations[].samplers[].interpolation", {"LINEAR", "STEP", "CUBICSPLINE"}},
            {"accessors[].type", {"SCALAR", "VEC2", "VEC3", "VEC4", "MAT2", "MAT3", "MAT4"}},
        };
        for (const auto& [text, allowed] : choices)
            all.at(text).Choices = allowed;
        return all;
    }();
    return shapes;
}
}

const char* GltfKindName(eGltfKind i_Kind)
{
    // The order must follow eGltfKind, whose value is the index below: Whole is 2 and gives "a
    // whole number". A kind added to the enum needs its name at the same place here.
    constexpr const char* Names[] = {"an object",     "a list", "a whole number", "a number", "a text",
                                     "true or false", "null"};
    return Names[static_cast<int>(i_Kind)];
}

const GltfShape* GltfShapeOf(std::string_view i_Pattern)
{
    const Shapes& shapes = ReadShapes();
    // An exact match comes first, and covers every path but those of attributes.
    if (const auto found = shapes.find(i_Pattern); found != shapes.end())
        return &found->second;
    // The only object whose keys are any names that the file gives.
    constexpr std::string_view Attributes = "meshes[].primitives[].attributes.";
    static const GltfShape* const attribute = &shapes.at(fmt::format("{}*", Attributes));
    // What follows the prefix must be a single key. "meshes[].primitives[].attributes.POSITION"
    // gets the shape of the star, while a further "." or "[" means a value inside an attribute,
    // which isn't read.
    return i_Pattern.starts_with(Attributes) && i_Pattern.find_first_of(".[", Attributes.size()) == std::string::npos
               ? attribute
               : nullptr;
}

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

/// The kinds of a JSON value.
enum class eGltfKind
{
    Object,
    List,
    Whole, ///< A number without a fraction or an exponent, as the format's indices and counts are.
    Number,
    Text,
    Bool,
    Null
};

/// "an object", "a whole number"...
const char* GltfKindName(eGltfKind i_Kind);

/// The kind of a value of a model's JSON that the game reads.
struct GltfShape
{
    eGltfKind Kind;
    size_t Items = 0; ///< Of a list that must have so many numbers; 0 for any number of items.
    std::vector<std::string_view> Required = {}; ///< The keys that an object must have.
    std::vector<std::string_view> Choices = {};  ///< The texts that a text may be, if it names a choice.
};

/// The shape that the format gives a value, by its path in the JSON with "[]" for any item of a list
/// ("meshes[].primitives"); nothing for a value that the game doesn't read, such as an extra, or any value inside one.
const GltfShape* GltfShapeOf(std::string_view i_Pattern);

#pragma once

#include "engine/core/data/DataReader.h"

/// The layers and tags that objects can have, as content/Layers.json lists them. Layer 0 is "Default".
namespace Layers
{
/// -1 for an unknown name.
int FromName(std::string_view i_Name);
std::string_view NameOf(int i_Layer);
bool IsTag(std::string_view i_Tag);
}

/// A set of layers. Authored as a list of names, or "Everything".
struct LayerMask
{
    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> i_Names);

    bool Contains(int i_Layer) const { return i_Layer >= 0 && i_Layer < 32 && (Bits >> i_Layer & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;

    uint32_t Bits = 0;
};

void ReadValue(const DataReader& i_Data, LayerMask& o_Mask);
Json WriteValue(const LayerMask& i_Mask);

/// Reports a value that is not a layer's name, and gives -1 for it.
int ReadLayer(const DataReader& i_Data);

/*
 * Translates between layer names, their indices and the bits of a mask, using a table asset that
 * is loaded on first use. An unknown name becomes -1, which adds no bit to a mask, so reading goes
 * on after a bad name has been reported.
 */
#include "engine/scene/Layers.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"

#include <algorithm>

namespace
{
constexpr int MostLayers = 32;

class LayerTable final : public Asset
{
public:
    static void Describe(Fields<LayerTable>& i_Fields)
    {
        i_Fields.Add("Layers", &LayerTable::Layers).Add("Tags", &LayerTable::Tags);
    }

    std::vector<std::string> Layers{"Default", "UI"};
    std::vector<std::string> Tags;
};

REGISTER_TYPE(LayerTable);

const LayerTable& Table()
{
    static Handle<LayerTable> table;
    if (!table && Resources::Exists("Layers.json"))
        table = Resources::Load<LayerTable>("Layers.json");
    // Without the file, or if loading gave nothing, the built-in names serve.
    if (!table)
        table = Resources::Create<LayerTable>();
    return *table;
}

uint32_t BitOf(int i_Layer)
{
    // Layer 5 gives 32. The test keeps -1 from being used as a shift count, which would be
    // undefined.
    return i_Layer < 0 ? 0u : 1u << i_Layer;
}
}

int Layers::FromName(std::string_view i_Name)
{
    const auto& names = Table().Layers;
    const auto index = std::ranges::find(names, i_Name) - names.begin();
    // A missing name gives the size of the list as its index, and so -1. Names from index 32 on
    // count as unknown too, which keeps the shift in `BitOf` within 32 bits.
    return index < std::ssize(names) && index < MostLayers ? static_cast<int>(index) : -1;
}

std::string_view Layers::NameOf(int i_Layer)
{
    const auto& names = Table().Layers;
    return i_Layer >= 0 && i_Layer < std::ssize(names) ? std::string_view(names[i_Layer]) : std::string_view();
}

bool Layers::IsTag(std::string_view i_Tag)
{
    return i_Tag.empty() || std::ranges::count(Table().Tags, i_Tag) > 0;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> i_Names)
{
    LayerMask mask;
    for (const std::string_view name : i_Names)
        mask.Bits |= BitOf(Layers::FromName(name));
    return mask;
}

int ReadLayer(const DataReader& i_Data)
{
    const int layer = Layers::FromName(i_Data.Value().Text());
    i_Data.Expect(layer >= 0, "the name of a layer");
    return layer;
}

void ReadValue(const DataReader& i_Data, LayerMask& o_Mask)
{
    if (i_Data.Value().Text() == "Everything")
        o_Mask = LayerMask::Everything();
    else if (i_Data.Expect(i_Data.Value().IsArray(), "a list of layers or \"Everything\""))
    {
        // Cleared first, so that the authored list replaces the mask's former layers instead of
        // adding to them.
        o_Mask = {};
        for (size_t i = 0; i < i_Data.Value().Size(); ++i)
            o_Mask.Bits |= BitOf(ReadLayer(i_Data.Item(i)));
    }
}

Json WriteValue(const LayerMask& i_Mask)
{
    // Tested before the walk, because a list of names can't express the bits of layers that have
    // no name.
    if (i_Mask == LayerMask::Everything())
        return "Everything";
    Json names = Json::Array();
    // Bits without a name are left out. With only the built-in names, a mask of 3 gives "Default"
    // and "UI".
    for (int layer = 0; layer < MostLayers; ++layer)
        if (i_Mask.Contains(layer) && !Layers::NameOf(layer).empty())
            names.Append(Layers::NameOf(layer));
    return names;
}

/*
 * Supplies the IDs, colors and content checks that the shops' items share.
 */
#include "loadout/items/TItemData.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "framework/utils/ProjectUtils.h"

namespace Ravix::Game::Shops
{
void TItemData::Describe(Fields<TItemData>& i_Fields)
{
    i_Fields.Base<TUnlockable>().Add("ItemRarity", &TItemData::ItemRarity).Add("ShopIcon", &TItemData::ShopIcon);
}

Color TItemData::getRarityColor() const
{
    return Utils::ProjectUtils::GetRarityColor(ItemRarity);
}

// The name Red at index 2 of SkinShop gives SkinShop_Red_2. Store keys are built on this, so
// renaming or moving an item parts it from what was stored for it.
std::string TItemData::makeID(std::string_view i_Shop) const
{
    return fmt::format("{}_{}_{}", i_Shop, Name, Index);
}

bool TItemData::require(bool i_IsPresent, std::string_view i_What) const
{
    if (!i_IsPresent)
        Log::Error("The item {} has no {}", ID(), i_What);
    return i_IsPresent;
}
}

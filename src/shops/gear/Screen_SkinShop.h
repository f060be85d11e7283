#pragma once

#include "loadout/managers/SkinShopManager.h"
#include "shops/gear/TGearShopScreen.h"

namespace Ravix::Game::Shops::Skins
{
/// Its badge marks a skin that the player could buy.
class SkinShopItem : public TGearTile<SkinShopManager>
{
    bool deservesBadge(const SkinItemData& i_Item) const override { return i_Item.IsAffordable(); }
};

class Screen_SkinShop : public TGearShopScreen<SkinShopManager, SkinShopItem>
{
    int rank(Enums::eUnlockMethod i_Method) const override;
};
}

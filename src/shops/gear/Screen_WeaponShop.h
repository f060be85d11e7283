#pragma once

#include "loadout/managers/WeaponShopManager.h"
#include "shops/gear/TGearShopScreen.h"

namespace Ravix::Game::Shops::Weapons
{
/// Its badge marks a weapon that a level has just unlocked.
class WeaponShopItem : public TGearTile<WeaponShopManager>
{
    bool deservesBadge(const WeaponItemData& i_Item) const override { return i_Item.IsNew(); }
    void onClickItem(WeaponItemData* i_Item) override;
};

class Screen_WeaponShop : public TGearShopScreen<WeaponShopManager, WeaponShopItem>
{
    int rank(Enums::eUnlockMethod i_Method) const override;
};
}

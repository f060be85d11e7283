/*
 * Registers the weapon shop's types and orders weapons by the plain UnlockRank.
 */
#include "shops/gear/Screen_WeaponShop.h"

namespace Ravix::Game::Shops::Weapons
{
REGISTER_TYPE(WeaponShopItem);
REGISTER_TYPE(Screen_WeaponShop);

void WeaponShopItem::onClickItem(WeaponItemData* i_Item)
{
    TGearTile::onClickItem(i_Item);
    // The badge depends on IsNew, which handling the click may have changed.
    updateBadge();
}

int Screen_WeaponShop::rank(Enums::eUnlockMethod i_Method) const
{
    return UnlockRank(i_Method);
}
}

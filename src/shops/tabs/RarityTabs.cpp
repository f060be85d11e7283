/*
 * Makes the rarity tab controller concrete for the weapon shop and the skin shop, and registers
 * both with the tab button they share.
 */
#include "shops/tabs/RarityTabs.h"

#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"

namespace Ravix::Game::Shops
{
// The empty class gives the template instance a plain name to register.
class WeaponShopTabController : public TRarityTabController<Weapons::WeaponShopManager>
{
};

class SkinShopTabController : public TRarityTabController<Skins::SkinShopManager>
{
};

REGISTER_TYPE(TabButton);
REGISTER_TYPE(WeaponShopTabController);
REGISTER_TYPE(SkinShopTabController);
}

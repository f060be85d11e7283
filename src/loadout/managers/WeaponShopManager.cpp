/*
 * Registers the weapon shop and remembers a weapon before opening its info screen.
 */
#include "loadout/managers/WeaponShopManager.h"

namespace Ravix::Game::Shops::Weapons
{
REGISTER_TYPE(WeaponShopManager);

void WeaponShopManager::OnPreviewWeapon(WeaponItemData* i_WeaponItem)
{
    m_PreviewedWeapon = i_WeaponItem;
    MenuManagerBase::Instance()->OpenMenuScreen("Screen_WeaponInfo");
}
}

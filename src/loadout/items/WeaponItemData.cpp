/*
 * Ties a weapon's shop entry to the current selection and to its settings, which are looked up by
 * name at each call.
 */
#include "loadout/items/WeaponItemData.h"

#include "framework/settings/GameConfig.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "loadout/managers/WeaponShopManager.h"

namespace Ravix::Game::Shops::Weapons
{
bool WeaponItemData::IsSelected() const
{
    const WeaponItemData* selected = WeaponShopManager::Instance()->SelectedWeapon();
    // Compared by place in the list; the selection falls back to the first weapon when the stored
    // index is out of range.
    return selected && selected->Index == Index;
}

void WeaponItemData::Validate() const
{
    // The checks below read through the configuration, so a missing one ends the validation here.
    TItemData::Validate();
    if (!require(GetConfig(), "configuration"))
        return;
    require(GetConfig()->Weapon, "weapon");
    require(GetConfig()->Visuals.FightClip, "video");
}

Game::Weapons::WeaponConfig* WeaponItemData::GetConfig() const
{
    return RavixSDK::GameConfig::Instance()->GamePlay.Weapons->GetConfig(Name);
}
}

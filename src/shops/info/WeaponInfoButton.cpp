/*
 * Remembers the weapon last clicked or selected in the shop, and hands it to the manager's
 * OnPreviewWeapon when the button is pressed. Both events write the same pointer, so the later one
 * decides.
 */
#include "shops/info/WeaponInfoButton.h"

#include "framework/buttons/BasicButton.h"
#include "loadout/managers/WeaponShopManager.h"

namespace Ravix::Game::Shops::Weapons
{
REGISTER_TYPE(WeaponInfoButton);

void WeaponInfoButton::Describe(Fields<WeaponInfoButton>& i_Fields)
{
    i_Fields.Add("m_Button", &WeaponInfoButton::m_Button);
}

void WeaponInfoButton::OnEnabled()
{
    if (m_Button)
        m_Button->Setup({this, &WeaponInfoButton::onPressed});
    // Starts again from the selected weapon at each enabling, so one that was clicked earlier but
    // not selected is forgotten.
    remember(WeaponShopManager::Instance()->SelectedWeapon());
    WeaponShopManager::OnClickItem.Subscribe(this, &WeaponInfoButton::remember);
    WeaponShopManager::OnSelectItem.Subscribe(this, &WeaponInfoButton::remember);
}

void WeaponInfoButton::OnDisabled()
{
    WeaponShopManager::OnClickItem.UnsubscribeAll(this);
    WeaponShopManager::OnSelectItem.UnsubscribeAll(this);
}

void WeaponInfoButton::onPressed()
{
    WeaponShopManager::Instance()->OnPreviewWeapon(m_WeaponItemData);
}
}

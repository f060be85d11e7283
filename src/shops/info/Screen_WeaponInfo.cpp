/*
 * Fills the weapon's detail screen each time it is enabled, from the weapon that the shop manager
 * holds as previewed. It does not listen for later changes, so the preview has to be set before
 * the screen is enabled.
 */
#include "shops/info/Screen_WeaponInfo.h"

#include "loadout/managers/WeaponShopManager.h"
#include "shops/common/ItemDisplay.h"
#include "shops/selectors/RaritySelector.h"

namespace RavixSDK
{
REGISTER_TYPE(Screen_WeaponInfo);

void Screen_WeaponInfo::Describe(Fields<Screen_WeaponInfo>& i_Fields)
{
    i_Fields.Base<TItemInfoScreen>()
        .Add("m_Selected", &Screen_WeaponInfo::m_Selected)
        .Add("m_RaritySelector", &Screen_WeaponInfo::m_RaritySelector);
}

void Screen_WeaponInfo::OnEnabled()
{
    TItemInfoScreen::OnEnabled();
    const auto* weapon = Ravix::Game::Shops::Weapons::WeaponShopManager::Instance()->PreviewedWeapon();
    showItem(weapon);
    SetActive(m_Selected, weapon && weapon->IsSelected());
    // Without a weapon the rarity decoration is left as it was.
    if (weapon)
        ShowRarity(m_RaritySelector, *weapon);
    // With no weapon or no config, a null clip replaces that of the weapon shown before.
    setVideo(weapon && weapon->GetConfig() ? weapon->GetConfig()->Visuals.FightClip : nullptr);
}

void Screen_WeaponInfo::OnScreenOpenEnd()
{
    TItemInfoScreen::OnScreenOpenEnd();
    OnScreenOpened.Raise();
}
}

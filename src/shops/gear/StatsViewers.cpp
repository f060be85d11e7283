/*
 * Feeds the stats panels of the skin and weapon shops. A click on an item pairs it with the
 * selected item of the other kind and passes both to compare, so the figures stand for a complete
 * outfit. updateVisual receives four comparisons, and each viewer writes the two that its own shop
 * is about.
 */
#include "shops/gear/StatsViewers.h"

#include "engine/ui/Text.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"

namespace Ravix::Game::Shops
{
using Skins::SkinShopManager;
using Weapons::WeaponShopManager;

REGISTER_TYPE(SkinShopStatsViewer);
REGISTER_TYPE(WeaponShopStatsViewer);

void SkinShopStatsViewer::Describe(Fields<SkinShopStatsViewer>& i_Fields)
{
    i_Fields.Add("m_Health", &SkinShopStatsViewer::m_Health).Add("m_Energy", &SkinShopStatsViewer::m_Energy);
}

void SkinShopStatsViewer::OnEnabled()
{
    // This override replaces the base's, so the base has to be called for its own set-up to
    // happen; OnDisabled does the same.
    TStatsViewer::OnEnabled();
    SkinShopManager::OnClickItem.Subscribe(this, &SkinShopStatsViewer::onClickedSkin);
}

void SkinShopStatsViewer::OnDisabled()
{
    TStatsViewer::OnDisabled();
    SkinShopManager::OnClickItem.Unsubscribe(this, &SkinShopStatsViewer::onClickedSkin);
}

void SkinShopStatsViewer::onClickedSkin(Skins::SkinItemData* i_Skin)
{
    // The weapon comes first and the skin second, whichever of them was clicked.
    compare(WeaponShopManager::Instance()->SelectedWeapon(), i_Skin);
}

// Damage and cool-down stay unnamed, because a skin's panel has no label for them.
void SkinShopStatsViewer::updateVisual(const Comparison& i_Health, const Comparison& i_Stamina, const Comparison&,
                                       const Comparison&)
{
    write(m_Health, i_Health);
    // The label is called energy, but the value it shows is the stamina comparison.
    write(m_Energy, i_Stamina);
}

void WeaponShopStatsViewer::Describe(Fields<WeaponShopStatsViewer>& i_Fields)
{
    i_Fields.Add("m_Damage", &WeaponShopStatsViewer::m_Damage).Add("m_CoolDown", &WeaponShopStatsViewer::m_CoolDown);
}

void WeaponShopStatsViewer::OnEnabled()
{
    TStatsViewer::OnEnabled();
    WeaponShopManager::OnClickItem.Subscribe(this, &WeaponShopStatsViewer::onClickedWeapon);
}

void WeaponShopStatsViewer::OnDisabled()
{
    TStatsViewer::OnDisabled();
    WeaponShopManager::OnClickItem.Unsubscribe(this, &WeaponShopStatsViewer::onClickedWeapon);
}

void WeaponShopStatsViewer::onClickedWeapon(Weapons::WeaponItemData* i_Weapon)
{
    // The clicked weapon need not be the selected one, so its figures can be seen before it is
    // chosen.
    compare(i_Weapon, SkinShopManager::Instance()->SelectedSkin());
}

void WeaponShopStatsViewer::updateVisual(const Comparison&, const Comparison&, const Comparison& i_Damage,
                                         const Comparison& i_CoolDown)
{
    write(m_Damage, i_Damage);
    // Always neutral, as a higher cool-down is not a better one.
    write(m_CoolDown, createComparison(i_CoolDown.Value, i_CoolDown.Value), "s");
}
}

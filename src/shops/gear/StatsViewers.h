/*
 * Declares the two stats panels, which share the comparing and writing of TStatsViewer and differ
 * in the click they listen to and the figures they show.
 */
#pragma once

#include "loadout/items/SkinItemData.h"
#include "loadout/items/WeaponItemData.h"
#include "shops/gear/TStatsViewer.h"

namespace Ravix::Game::Shops
{
/* Shows health and stamina for the clicked skin together with the selected weapon. */
class SkinShopStatsViewer : public TStatsViewer
{
public:
    static void Describe(Fields<SkinShopStatsViewer>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onClickedSkin(Skins::SkinItemData* i_Skin);
    /* Takes all four figures because the signature is shared with the weapon viewer; the last two
       are ignored. */
    void updateVisual(const Comparison& i_Health, const Comparison& i_Stamina, const Comparison& i_Damage,
                      const Comparison& i_CoolDown) override;

    Handle<Text> m_Health;
    Handle<Text> m_Energy;
};

/* Shows damage and cool-down for the clicked weapon together with the selected skin. */
class WeaponShopStatsViewer : public TStatsViewer
{
public:
    static void Describe(Fields<WeaponShopStatsViewer>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onClickedWeapon(Weapons::WeaponItemData* i_Weapon);
    void updateVisual(const Comparison& i_Health, const Comparison& i_Stamina, const Comparison& i_Damage,
                      const Comparison& i_CoolDown) override;

    Handle<Text> m_Damage;
    /* Written with the suffix "s" and without marking a change. */
    Handle<Text> m_CoolDown;
};
}

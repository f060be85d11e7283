#pragma once

#include "loadout/managers/FightCardShopManager.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "shops/actions/TShopActionButton.h"

namespace Ravix::Game::Shops::ActionButtons
{
using TWeaponActionButton =
    TActionButtonOf<Weapons::WeaponShopManager, RavixSDK::eRewardVideoPlacements::get_weapon_rv>;

/// For the weapon that was last tapped or equipped.
class WeaponShopActionButton : public TWeaponActionButton
{
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// For the skin that was last tapped.
class SkinShopActionButton
    : public TActionButtonOf<Skins::SkinShopManager, RavixSDK::eRewardVideoPlacements::get_skin_rv>
{
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// For the weapon on the info screen, which it closes when a weapon is equipped.
class WeaponInfoActionButton : public TWeaponActionButton
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onSelectItem(Weapons::WeaponItemData* i_Weapon);
};

/// For the card on the info screen. A card is put to use by asking the player for a slot of the deck.
class FightShopInfoActionButton
    : public TActionButtonOf<FightCards::FightCardShopManager, RavixSDK::eRewardVideoPlacements::get_card_rv>
{
public:
    void OnEnabled() override;

private:
    bool isInUse(const TItemData& i_Item) const override;
    void use(TItemData& i_Item) override;
};
}

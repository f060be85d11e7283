/*
 * Connects each shop's action button to the events of its manager. Enabling a button subscribes it
 * and also hands it the manager's current item, since the events only tell of later changes;
 * disabling it removes the subscriptions. The press and the drawing are handled in
 * TShopActionButton, and the fight card button replaces what "in use" and "use" mean there.
 */
#include "shops/actions/ActionButtons.h"

#include "loadout/managers/DeckManager.h"

namespace Ravix::Game::Shops::ActionButtons
{
using Decks::DeckManager;
using Skins::SkinShopManager;
using Weapons::WeaponShopManager;

REGISTER_TYPE(WeaponShopActionButton);
REGISTER_TYPE(SkinShopActionButton);
REGISTER_TYPE(WeaponInfoActionButton);
REGISTER_TYPE(FightShopInfoActionButton);

void WeaponShopActionButton::OnEnabled()
{
    // This clears the remembered rarity, so it comes before onClickItem draws the button.
    followTabs(true);
    WeaponShopManager::OnClickItem.Subscribe(this, &WeaponShopActionButton::onClickItem);
    // Selecting is handled like a tap: the button switches to the selected weapon and redraws,
    // which is how it turns to the in-use bar.
    WeaponShopManager::OnSelectItem.Subscribe(this, &WeaponShopActionButton::onClickItem);
    WeaponShopManager::OnUpdateItem.Subscribe(this, &WeaponShopActionButton::onUpdateItem);
    onClickItem(WeaponShopManager::Instance()->SelectedWeapon());
}

void WeaponShopActionButton::OnDisabled()
{
    followTabs(false);
    WeaponShopManager::OnClickItem.UnsubscribeAll(this);
    WeaponShopManager::OnSelectItem.UnsubscribeAll(this);
    WeaponShopManager::OnUpdateItem.UnsubscribeAll(this);
}

void SkinShopActionButton::OnEnabled()
{
    followTabs(true);
    SkinShopManager::OnClickItem.Subscribe(this, &SkinShopActionButton::onClickItem);
    onClickItem(SkinShopManager::Instance()->SelectedSkin());
}

void SkinShopActionButton::OnDisabled()
{
    followTabs(false);
    SkinShopManager::OnClickItem.UnsubscribeAll(this);
}

void WeaponInfoActionButton::OnEnabled()
{
    // No tabs are followed here, so the in-use bar shows whatever the weapon's rarity.
    onClickItem(WeaponShopManager::Instance()->PreviewedWeapon());
    WeaponShopManager::OnSelectItem.Subscribe(this, &WeaponInfoActionButton::onSelectItem);
}

void WeaponInfoActionButton::OnDisabled()
{
    WeaponShopManager::OnSelectItem.UnsubscribeAll(this);
}

void WeaponInfoActionButton::onSelectItem(Weapons::WeaponItemData* i_Weapon)
{
    onClickItem(i_Weapon);
    MenuManagerBase::Instance()->CloseMenuScreen("Screen_WeaponInfo");
}

void FightShopInfoActionButton::OnEnabled()
{
    onClickItem(FightCards::FightCardShopManager::Instance()->SelectedCard());
}

bool FightShopInfoActionButton::isInUse(const TItemData& i_Item) const
{
    // For a card, being in the deck counts as in use, in place of the base class's IsSelected.
    return DeckManager::Instance()->IsFightCardInDeck(i_Item.Name);
}

void FightShopInfoActionButton::use(TItemData&)
{
    // The item goes unused here: this only opens the deck in its selection state, and the card
    // isn't in use until it is in the deck.
    DeckManager::Instance()->OpenDeck(Decks::eDeckState::Selection);
    MenuManagerBase::Instance()->CloseMenuScreen("Screen_CardInfo");
}
}

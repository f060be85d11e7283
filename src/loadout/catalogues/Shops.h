/*
 * Four catalogues share one template, each pairing an item type with its display parameters and
 * offering the inherited item list under a name of its own. The card shop alone adds data, the
 * icons from which run fills its cards.
 */
#pragma once

#include "loadout/catalogues/TShop.h"
#include "loadout/items/DeckItemData.h"
#include "loadout/items/SkinItemData.h"
#include "loadout/items/WeaponItemData.h"

namespace Ravix::Game::Shops::Weapons
{
class WeaponShop : public TShop<WeaponItemData, WeaponShopParameters>
{
public:
    static void Describe(Fields<WeaponShop>& i_Fields);

    const ItemList& Weapons() const { return Items(); }
};
}

namespace Ravix::Game::Shops::Skins
{
class SkinShop : public TShop<SkinItemData, SkinShopParameters>
{
public:
    static void Describe(Fields<SkinShop>& i_Fields);

    const ItemList& Skins() const { return Items(); }
};
}

namespace Ravix::Game::Shops::FightCards
{
class FightCardShop : public TShop<FightCardItemData, FightCardShopParameters>
{
public:
    static void Describe(Fields<FightCardShop>& i_Fields);

    // The list itself is read-only, but the cards it refers to are not: run sets their ShopIcon
    // through it.
    const ItemList& Cards() const { return Items(); }

    /// Gives each card the first of `AllIcons` whose name contains the card's.
    void run();
    void Save() {}

    // Order matters: for a card named Jab, an icon named JabHeavy wins if it stands before Jab.
    std::vector<Handle<Sprite>> AllIcons;
};
}

namespace Ravix::Game::Shops::Decks
{
class DeckShop : public TShop<DeckItemData, DeckShopParameters>
{
public:
    static void Describe(Fields<DeckShop>& i_Fields);

    /// The slots, in the order of the combo.
    const ItemList& Decks() const { return Items(); }
};
}

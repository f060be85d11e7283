/*
 * Groups handles to the four shops with the tab settings they share, which are held by value.
 */
#pragma once

#include "loadout/catalogues/Shops.h"

namespace Ravix::Game::Shops
{
/// The catalogues: `Shops` of the settings.
class ShopEditor
{
public:
    // A shop's name here must match its key in the content.
    static void Describe(Fields<ShopEditor>& i_Fields);
    static const ShopEditor& Get();

    Handle<Skins::SkinShop> SkinShop;
    Handle<Weapons::WeaponShop> WeaponShop;
    Handle<FightCards::FightCardShop> FightCardShop;
    Handle<Decks::DeckShop> DeckShop;
    TabParameters Tab;
};
}

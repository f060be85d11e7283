/*
 * Registers the card shop's tab types and ties their controller to that shop's open event.
 */
#include "shops/tabs/CardTypeTabs.h"

#include "loadout/managers/FightCardShopManager.h"

namespace Ravix::Game::Shops::FightCards
{
// Needs a name of its own, because the rarity tabs register a TabButton too.
REGISTER_TYPE_AS(TabButton, "CardTabButton");
REGISTER_TYPE_AS(TabController, "CardTabController");

Event<>& TabController::shopOpenEvent() const
{
    return FightCardShopManager::OnShopOpen;
}
}

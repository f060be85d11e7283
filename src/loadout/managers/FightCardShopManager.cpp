/*
 * Registers the card shop and opens the info screen before OnClickItem is raised.
 */
#include "loadout/managers/FightCardShopManager.h"

namespace Ravix::Game::Shops::FightCards
{
REGISTER_TYPE(FightCardShopManager);

void FightCardShopManager::showClickedItem()
{
    MenuManagerBase::Instance()->OpenMenuScreen("Screen_CardInfo");
}
}

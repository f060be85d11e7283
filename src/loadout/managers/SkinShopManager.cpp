/*
 * Registers the skin shop, whose behaviour comes from the TShopManager template.
 */
#include "loadout/managers/SkinShopManager.h"

namespace Ravix::Game::Shops::Skins
{
REGISTER_TYPE(SkinShopManager);
}

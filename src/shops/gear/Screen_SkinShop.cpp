#include "shops/gear/Screen_SkinShop.h"

namespace Ravix::Game::Shops::Skins
{
REGISTER_TYPE(SkinShopItem);
REGISTER_TYPE(Screen_SkinShop);

/// Free skins rank with those of a level, and so come after them.
int Screen_SkinShop::rank(Enums::eUnlockMethod i_Method) const
{
    return std::max(UnlockRank(i_Method) - 1, 0);
}
}

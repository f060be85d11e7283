#pragma once

#include "shops/tabs/TTabRow.h"

namespace Ravix::Game::Shops
{
/// The tab of one rarity, in the weapon shop or the skin shop.
class TabButton : public TTabButton<Enums::eItemRarity>
{
public:
    static void Describe(Fields<TabButton>& i_Fields) { describe(i_Fields, "m_Rarity"); }

    Enums::eItemRarity Rarity() const { return GetKey(); }
};

using TTabController = TTabRow<Enums::eItemRarity>;

/// Shows only the tabs of the rarities that its shop has.
template <class Manager>
class TRarityTabController : public TTabController
{
    Event<>& shopOpenEvent() const override { return Manager::OnShopOpen; }

    bool isUsed(Enums::eItemRarity i_Rarity) const override
    {
        return std::ranges::count(Manager::ShopData()->UsedRarity(), i_Rarity) > 0;
    }
};
}

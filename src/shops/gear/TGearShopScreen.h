#pragma once

#include "shops/common/TShopScreen.h"
#include "shops/gear/TGearTile.h"
#include "shops/tabs/RarityTabs.h"

namespace Ravix::Game::Shops
{
/// The weapon shop or the skin shop: the items of one rarity at a time, on the tiles that are authored below it.
template <class Manager, class Tile>
class TGearShopScreen : public TShopScreen
{
public:
    static void Describe(Fields<TGearShopScreen>& i_Fields)
    {
        i_Fields.template Base<TMenuScreen>().Add("m_Items", &TGearShopScreen::m_Items);
    }

    void SetRefs() override
    {
        TMenuScreen::SetRefs();
        const auto tiles = GetComponentsInChildren<Tile>(true);
        m_Items.assign(tiles.begin(), tiles.end());
    }

    void OnEnabled() override { TTabController::OnTabUpdate.Subscribe(this, &TGearShopScreen::onTabSelected); }
    void OnDisabled() override { TTabController::OnTabUpdate.Unsubscribe(this, &TGearShopScreen::onTabSelected); }

    const std::vector<Handle<Tile>>& Items() const { return m_Items; }
    void onClose() { Manager::Instance()->CloseShop(); }

private:
    /// The place of an unlock method among the others, lowest first.
    virtual int rank(Enums::eUnlockMethod i_Method) const = 0;

    auto sortKey(const TItemData* i_Item) const
    {
        return std::tuple(!i_Item->IsUnlocked(), rank(i_Item->UnlockMethod), i_Item->Requirement());
    }

    void onTabSelected(Enums::eItemRarity i_Rarity)
    {
        auto items = Manager::Instance()->GetItemsByRarity(i_Rarity);
        std::ranges::stable_sort(items, {}, [this](const TItemData* i_Item) { return sortKey(i_Item); });

        const UniqueTabData* tab = Manager::ShopData()->ShopParameters.Tab.Tabs.Find(i_Rarity);
        for (int i = 0; tab && i < tab->ComingSoonNumber && items.size() < m_Items.size(); ++i)
            items.push_back(nullptr);
        FillTiles(m_Items, items);
    }

    std::vector<Handle<Tile>> m_Items;
};
}

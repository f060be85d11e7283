#pragma once

#include "engine/scene/assets/Asset.h"
#include "loadout/catalogues/ShopParameters.h"

namespace Ravix::Game::Shops
{
/// Base of the catalogues. A file lists only the items: their indices and rarity groups follow from that on loading.
template <class ItemData, class Parameters>
class TShop : public Asset
{
public:
    using Item = ItemData;
    using ItemList = std::vector<Item*>;

    void OnAfterLoad() { onValueChanged(); }

    void OnValidate() override
    {
        for (const Item& item : m_Items)
            item.Validate();
    }

    const ItemList& Items() const { return m_AllItems; }
    /// In the order of their first items.
    const std::vector<Enums::eItemRarity>& UsedRarity() const { return m_UsedRarity; }

    /// Empty for a rarity that no item has.
    ItemList GetItemsByRarity(Enums::eItemRarity i_ItemRarity) const
    {
        const ItemList* group = m_ItemsDictionary.Find(i_ItemRarity);
        return group ? *group : ItemList();
    }

    /// Numbers and groups the items anew, after they were edited.
    void onValueChanged()
    {
        m_AllItems.clear();
        m_ItemsDictionary.Clear();
        m_UsedRarity.clear();
        for (Item& item : m_Items)
        {
            ItemList& group = m_ItemsDictionary[item.ItemRarity];
            if (group.empty())
                m_UsedRarity.push_back(item.ItemRarity);
            item.Index = static_cast<int>(m_AllItems.size());
            item.Order = static_cast<int>(group.size());
            m_AllItems.push_back(&item);
            group.push_back(&item);
        }
    }

    void SortByRarity()
    {
        std::ranges::stable_sort(m_Items, {}, &Item::ItemRarity);
        onValueChanged();
    }

    void UnlockAll()
    {
        for (Item& item : m_Items)
            item.Unlock();
    }

    Parameters ShopParameters;

protected:
    template <class Shop>
    static Fields<Shop>& describe(Fields<Shop>& i_Fields, std::string_view i_ItemsName)
    {
        return i_Fields.Add(i_ItemsName, &TShop::m_Items)
            .Add("ShopParameters", &TShop::ShopParameters)
            .Action("onValueChanged", &TShop::onValueChanged)
            .Action("SortByRarity", &TShop::SortByRarity)
            .Action("UnlockAll", &TShop::UnlockAll);
    }

private:
    std::vector<Item> m_Items;
    ItemList m_AllItems;
    OrderedMap<Enums::eItemRarity, ItemList> m_ItemsDictionary;
    std::vector<Enums::eItemRarity> m_UsedRarity;
};
}

#pragma once

#include "engine/platform/Store.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/screens/MenuManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "loadout/catalogues/ShopEditor.h"

namespace Ravix::Game::Shops
{
/// Runs one shop: its screen, its selection and its unlocks. It never asks whether the player has earned an item; the
/// shop's buttons do. `Manager` gives `ScreenName`, `SelectionKey` and `ShopData`.
template <class Manager, class Shop>
class TShopManager : public RavixSDK::Singleton<Manager>
{
public:
    using Item = typename Shop::Item;
    using ItemList = typename Shop::ItemList;
    using ItemEvent = StaticEvent<Item*>;
    using ShopEvent = StaticEvent<>;

    /// Also raised when the shop opens, with the selection as it is, which may be null.
    static inline ItemEvent OnSelectItem;
    static inline ItemEvent OnUnlockItem;
    static inline ItemEvent OnClickItem;
    static inline ItemEvent OnUpdateItem;
    static inline ShopEvent OnShopOpen;
    static inline ShopEvent OnShopClose;

    void OnEnabled() override
    {
        unlockLeveledItems();
        RavixSDK::GameManagerBase::OnGameReset.Subscribe(this, &TShopManager::unlockLeveledItems);
    }

    void OnDisabled() override
    {
        RavixSDK::GameManagerBase::OnGameReset.Unsubscribe(this, &TShopManager::unlockLeveledItems);
    }

    bool IsShopOpen() const { return MenuManagerBase::Instance()->IsScrenOpened(Manager::ScreenName); }

    void OpenShop()
    {
        MenuManagerBase::Instance()->CloseMenuScreen("Screen_Welcome");
        MenuManagerBase::Instance()->OpenMenuScreen(Manager::ScreenName);
        OnShopOpen.Raise();
        OnSelectItem.Raise(SelectedItem());
    }

    void CloseShop()
    {
        MenuManagerBase::Instance()->CloseMenuScreen(Manager::ScreenName);
        OnShopClose.Raise();
    }

    const ItemList& GetItems() const { return Manager::ShopData()->Items(); }
    ItemList GetItemsByRarity(Enums::eItemRarity i_Rarity) const
    {
        return Manager::ShopData()->GetItemsByRarity(i_Rarity);
    }
    const std::vector<Enums::eItemRarity>& GetUsedRarity() const { return Manager::ShopData()->UsedRarity(); }

    /// Null when no item has the name.
    Item* GetItem(std::string_view i_Name) const
    {
        return find([i_Name](const Item* i_Item) { return i_Item->Name == i_Name; });
    }

    /// The first item that reaching this level unlocks, if any.
    Item* GetItemUnlockedAt(int i_Level) const
    {
        return find([i_Level](const Item* i_Item) {
            return i_Item->UnlockMethod == Enums::eUnlockMethod::Level && i_Item->RequiredLevel == i_Level;
        });
    }

    /// The item at the stored index, or else the first.
    virtual Item* SelectedItem() const
    {
        const ItemList& items = GetItems();
        const auto index = static_cast<size_t>(Store::GetInt(Manager::SelectionKey));
        return items.empty() ? nullptr : items[index < items.size() ? index : 0];
    }

    void SelectItem(Item* i_Item)
    {
        if (!i_Item)
            return;
        storeSelection(*i_Item);
        OnSelectItem.Raise(i_Item);
    }

    /// Shows an item without selecting it.
    void ClickItem(Item* i_Item)
    {
        if (!i_Item)
            return;
        if constexpr (std::is_base_of_v<TNotifyingItemData, Item>)
            if (i_Item->IsNew())
                i_Item->NotificationShown();
        showClickedItem();
        OnClickItem.Raise(i_Item);
    }

    /// Selects it too.
    void UnlockItem(Item* i_Item)
    {
        if (!i_Item)
            return;
        i_Item->Unlock();
        OnUnlockItem.Raise(i_Item);
        SelectItem(i_Item);
    }

    /// Announces progress towards an unlock.
    void UpdateItem(Item* i_Item) { OnUpdateItem.Raise(i_Item); }

    /// Unlocks, unannounced, all that the current level has earned.
    void unlockLeveledItems()
    {
        for (Item* item : GetItems())
            if (item->UnlockMethod == Enums::eUnlockMethod::Level && item->IsLevelReached())
                item->Unlock();
    }

private:
    virtual void storeSelection(const Item& i_Item) { Store::SetInt(Manager::SelectionKey, i_Item.Index); }
    virtual void showClickedItem() {}

    Item* find(FunctionRef<bool(const Item*)> i_Matches) const
    {
        const auto found = std::ranges::find_if(GetItems(), i_Matches);
        return found == GetItems().end() ? nullptr : *found;
    }
};
}

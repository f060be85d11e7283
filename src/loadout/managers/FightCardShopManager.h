#pragma once

#include "loadout/managers/TShopManager.h"

namespace Ravix::Game::Shops::FightCards
{
/// Its selection is the card last chosen, which the info screen shows and the deck takes. It is stored by name, and is
/// null until a card was chosen.
class FightCardShopManager : public TShopManager<FightCardShopManager, FightCardShop>
{
public:
    static constexpr std::string_view ScreenName = "Screen_FightCardShop";
    static constexpr std::string_view SelectionKey = "FightCard_SelectedItem";

    static FightCardShop* ShopData() { return ShopEditor::Get().FightCardShop; }

    FightCardItemData* SelectedItem() const override { return GetItem(getSelectedItem()); }

    const ItemList& GetCards() const { return GetItems(); }
    ItemList GetCardsByRarity(Enums::eItemRarity i_Rarity) const { return GetItemsByRarity(i_Rarity); }
    FightCardItemData* GetCard(std::string_view i_Name) const { return GetItem(i_Name); }
    FightCardItemData* SelectedCard() const { return SelectedItem(); }
    FightCardItemData* GetCurrentUnlockedWeapon(int i_Level) const { return GetItemUnlockedAt(i_Level); }
    bool IsAnyWeaponBeingUnlocked(int i_Level) const { return GetItemUnlockedAt(i_Level); }

    void SelectCard(FightCardItemData* i_Item, bool /*i_IsPossible*/ = false) { SelectItem(i_Item); }
    /// Opens the info screen too.
    void ClickCard(FightCardItemData* i_Item) { ClickItem(i_Item); }
    void UnlockCard(FightCardItemData* i_Item) { UnlockItem(i_Item); }

    std::string getSelectedItem() const { return Store::GetString(SelectionKey); }
    void setSelectedItem(std::string_view i_Name) { Store::SetString(SelectionKey, i_Name); }

private:
    void storeSelection(const FightCardItemData& i_Item) override { setSelectedItem(i_Item.Name); }
    void showClickedItem() override;
};
}

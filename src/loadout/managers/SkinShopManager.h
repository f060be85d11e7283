/*
 * Gives the shared shop template the screen, store key and catalogue of the skin shop, and wraps
 * its calls in skin-typed names. Selecting, clicking and unlocking run in TShopManager, whose
 * static events exist separately for each manager.
 */
#pragma once

#include "loadout/managers/TShopManager.h"

namespace Ravix::Game::Shops::Skins
{
class SkinShopManager : public TShopManager<SkinShopManager, SkinShop>
{
public:
    static constexpr std::string_view ScreenName = "Screen_SkinShop";
    /* Holds the skin's index, not its name, so reordering the list changes which skin is selected. */
    static constexpr std::string_view SelectionKey = "Skin_SelectedItem";

    static SkinShop* ShopData() { return ShopEditor::Get().SkinShop; }

    const ItemList& GetSkins() const { return GetItems(); }
    ItemList GetSkinsByRarity(Enums::eItemRarity i_Rarity) const { return GetItemsByRarity(i_Rarity); }
    SkinItemData* GetSkin(std::string_view i_Name) const { return GetItem(i_Name); }
    SkinItemData* GetSelectedSkin() const { return SelectedItem(); }
    SkinItemData* SelectedSkin() const { return SelectedItem(); }

    void SelectSkin(SkinItemData* i_SkinItem, bool /*i_IsPossible*/ = false) { SelectItem(i_SkinItem); }
    void ClickSkin(SkinItemData* i_SkinItem) { ClickItem(i_SkinItem); }
    void UnlockSkin(SkinItemData* i_SkinItem) { UnlockItem(i_SkinItem); }
};
}

/*
 * Gives the shared shop template the screen, store key and catalogue of the weapon shop, and wraps
 * its calls in weapon-typed names. Previewing is separate from clicking and selecting: it changes
 * neither the stored selection nor raises the shop's events.
 */
#pragma once

#include "loadout/managers/TShopManager.h"

namespace Ravix::Game::Shops::Weapons
{
class WeaponShopManager : public TShopManager<WeaponShopManager, WeaponShop>
{
public:
    static constexpr std::string_view ScreenName = "Screen_WeaponShop";
    static constexpr std::string_view SelectionKey = "Weapon_SelectedItem";

    static WeaponShop* ShopData() { return ShopEditor::Get().WeaponShop; }

    const ItemList& GetWeapons() const { return GetItems(); }
    ItemList GetWeaponsByRarity(Enums::eItemRarity i_Rarity) const { return GetItemsByRarity(i_Rarity); }
    WeaponItemData* GetSelectedWeapon() const { return SelectedItem(); }
    WeaponItemData* SelectedWeapon() const { return SelectedItem(); }
    WeaponItemData* GetCurrentUnlockedWeapon(int i_Level) const { return GetItemUnlockedAt(i_Level); }
    // True only for the exact level: a weapon that requires level 5 counts at 5, not at 6.
    bool IsAnyWeaponBeingUnlocked(int i_Level) const { return GetItemUnlockedAt(i_Level); }

    void SelectWeapon(WeaponItemData* i_WeaponItem) { SelectItem(i_WeaponItem); }
    void ClickWeapon(WeaponItemData* i_WeaponItem) { ClickItem(i_WeaponItem); }
    void UnlockWeapon(WeaponItemData* i_WeaponItem) { UnlockItem(i_WeaponItem); }

    /// Opens the info screen on a weapon.
    void OnPreviewWeapon(WeaponItemData* i_WeaponItem);
    WeaponItemData* PreviewedWeapon() const { return m_PreviewedWeapon; }

private:
    // Null until the first preview, then kept after the info screen closes. The pointer is not
    // owned; the entry lasts as long as its list.
    WeaponItemData* m_PreviewedWeapon = nullptr;
};
}

/*
 * Holds the references that the weapon shop steps point at and the names and conditions that the
 * base tutorial asks for. The handles are filled in through `Describe`.
 */
#pragma once

#include "menus/tutorials/shops/ShopTutorial.h"

class RectTransform;

namespace Ravix::Game::Shops::Weapons
{
class Screen_WeaponShop;
}

namespace Ravix::Game::Tutorials::WeaponShopTutorials
{
// Listed in the order the player goes through them; each value has its own step class.
enum class eTutorialStep
{
    OpenShop,
    SelectWeapon,
    SelectInfo,
    SelectPreview,
    Equip,
    CloseShop
};

/// Has the player equip the weapon that level 3 unlocks. It holds what the steps point at.
class WeaponShopTutorial : public ShopTutorial
{
public:
    // Must match the item's name exactly: it serves both to look the weapon up in the shop manager
    // and to find its tile in the grid.
    static constexpr std::string_view WeaponName = "Boxing_Gloves";

    static void Describe(Fields<WeaponShopTutorial>& i_Fields);

    WeaponShopTutorial() : ShopTutorial(3, "Screen_WeaponShopTutorial") {}

    void OnActivate() override;
    void OnDeactivate() override;
    void Finish() override;
    const Component* ShopScreen() const override;

    Handle<RectTransform> ShopButton;
    Handle<Shops::Weapons::Screen_WeaponShop> WeaponShop;
    Handle<RectTransform> InfoButton;
    Handle<RectTransform> VideoPreview;
    Handle<RectTransform> EquipButton;
    Handle<RectTransform> HomeButton;

protected:
    bool isPending() const override;
    bool canBeFollowed() const override;

private:
    void onShopClose();
};
}

#pragma once

#include "menus/tutorials/shops/ShopTutorialScreen.h"

namespace Ravix::Game::Tutorials::WeaponShopTutorials
{
/// Leads from the bar to a weapon, its video and its equip button, and home again.
class Screen_WeaponShopTutorial : public ShopTutorialScreen
{
public:
    void OnEnabled() override;

protected:
    ShopTutorial* tutorial() const override;

private:
    void onWeaponSelected();
};
}

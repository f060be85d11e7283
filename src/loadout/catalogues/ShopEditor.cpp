/*
 * Names the catalogue fields for data loading and gives access to the catalogues held by the
 * game's settings.
 */
#include "loadout/catalogues/ShopEditor.h"

#include "framework/settings/GameConfig.h"

namespace Ravix::Game::Shops
{
void ShopEditor::Describe(Fields<ShopEditor>& i_Fields)
{
    i_Fields.Add("SkinShop", &ShopEditor::SkinShop)
        .Add("WeaponShop", &ShopEditor::WeaponShop)
        .Add("FightCardShop", &ShopEditor::FightCardShop)
        .Add("DeckShop", &ShopEditor::DeckShop)
        .Add("Tab", &ShopEditor::Tab);
}

const ShopEditor& ShopEditor::Get()
{
    // The settings instance and its Shops must both be present before this is called.
    return *RavixSDK::GameConfig::Instance()->Shops;
}
}

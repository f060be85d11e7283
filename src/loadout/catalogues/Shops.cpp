/*
 * Registers the four shops and describes each through the shared template's helper, which is given
 * the name of that shop's item list. The card shop also offers an action that matches icons to
 * cards by name.
 */
#include "loadout/catalogues/Shops.h"

#include "engine/render/texture/Sprite.h"

namespace Ravix::Game::Shops
{
REGISTER_TYPE(Weapons::WeaponShop);
REGISTER_TYPE(Skins::SkinShop);
REGISTER_TYPE(FightCards::FightCardShop);
REGISTER_TYPE(Decks::DeckShop);

void Weapons::WeaponShop::Describe(Fields<WeaponShop>& i_Fields)
{
    describe(i_Fields, "m_Weapons");
}

void Skins::SkinShop::Describe(Fields<SkinShop>& i_Fields)
{
    describe(i_Fields, "m_Skins");
}

void Decks::DeckShop::Describe(Fields<DeckShop>& i_Fields)
{
    describe(i_Fields, "m_Decks");
}

void FightCards::FightCardShop::Describe(Fields<FightCardShop>& i_Fields)
{
    describe(i_Fields, "m_Cards")
        .Add("AllIcons", &FightCardShop::AllIcons)
        .Action("run", &FightCardShop::run)
        .Action("Save", &FightCardShop::Save);
}

void FightCards::FightCardShop::run()
{
    for (FightCardItemData* card : Cards())
    {
        const auto icon = std::ranges::find_if(AllIcons, [card](const Sprite* i_Icon) {
            // Empty entries are skipped, and the comparison is case-sensitive.
            return i_Icon && i_Icon->Name().find(card->Name) != std::string::npos;
        });
        // A card without a match keeps the icon it already has.
        if (icon != AllIcons.end())
            card->ShopIcon = *icon;
    }
}
}

#pragma once

#include "loadout/configs/FightCardConfig.h"
#include "loadout/items/TItemData.h"

namespace Ravix::Game::Shops::FightCards
{
class FightCardItemData : public TNotifyingItemData
{
public:
    static void Describe(Fields<FightCardItemData>& i_Fields);

    std::string ID() const override { return makeID("FightCardShop"); }
    bool IsSelected() const override { return false; }
    void Validate() const override;

    /// Null when the settings have none of its name.
    Game::FightCards::FightCardConfig* GetConfig() const;
    bool IsInDeck() const;
    Color getCardTypeColorColor() const;

    /// The value is what the method asks for: a level, a number of videos or a price.
    void Set(Enums::eItemRarity i_Rarity, Enums::eUnlockMethod i_UnlockMethod, int i_Value);

    Enums::eCardType CardType = Enums::eCardType::Strike;
};
}

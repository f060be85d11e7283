#pragma once

#include "loadout/items/FightCardItemData.h"

namespace Ravix::Game::Shops::Decks
{
/// One slot of the deck.
class DeckItemData : public TItemData
{
public:
    static void Describe(Fields<DeckItemData>& i_Fields);

    std::string ID() const override { return makeID("DeckShop"); }
    bool IsSelected() const override { return false; }
    /// A slot needs no icon.
    void Validate() const override {}

    /// The card's name; empty for an empty slot.
    std::string CardInSlot() const;
    void SetCardInSlot(std::string_view i_Name);
    void SaveCard(std::string_view i_Name) { SetCardInSlot(i_Name); }
    /// Null for an empty slot, and for a name that no card has.
    FightCards::FightCardItemData* GetCard() const;
    Color getCardTypeColorColor() const;

    Enums::eCardType CardType = Enums::eCardType::Strike; ///< The type of card that it takes.

private:
    std::string slotKey() const { return ID() + "CardInSlot"; }
};
}

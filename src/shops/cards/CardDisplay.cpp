/*
 * Writes a card's damage and type into widgets for the card modules and the info screen.
 */
#include "shops/cards/CardDisplay.h"

#include "engine/core/text/NumberFormat.h"
#include "loadout/configs/FightCardConfig.h"
#include "loadout/items/FightCardItemData.h"
#include "shops/selectors/CardTypeSelector.h"

namespace Ravix::Game::Shops::FightCards
{
void ShowDamage(Text* o_Label, const FightCardItemData& i_Card)
{
    // A card without a config blanks the label, so no earlier card's number stays on it.
    const auto* config = i_Card.GetConfig();
    ShowText(o_Label, config ? FormatNumber(config->Damage()) : "");
}

void ShowType(Helpers::CardTypeSelector* o_Selector, const FightCardItemData& i_Card)
{
    if (o_Selector)
        o_Selector->UpdateSelection(i_Card.CardType);
}
}

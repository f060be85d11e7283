#pragma once

#include "shops/common/ItemDisplay.h"

namespace Ravix::Game::Helpers
{
class CardTypeSelector;
}

namespace Ravix::Game::Shops::FightCards
{
class FightCardItemData;

// What the card screens all write into their widgets. A missing widget is skipped.

void ShowDamage(Text* o_Label, const FightCardItemData& i_Card);
void ShowType(Helpers::CardTypeSelector* o_Selector, const FightCardItemData& i_Card);
}

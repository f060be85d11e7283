#pragma once

class Text;

namespace Ravix::Game::Helpers
{
class CardTypeSelector;
class RaritySelector;
}

namespace Ravix::Game::Shops::FightCards
{
class FightCardItemData;

// What the card screens all write into their widgets. A missing widget is skipped.

void ShowDamage(Text* o_Label, const FightCardItemData& i_Card);
void ShowRarity(Helpers::RaritySelector* o_Selector, const FightCardItemData& i_Card);
void ShowType(Helpers::CardTypeSelector* o_Selector, const FightCardItemData& i_Card);
}

/*
 * Keeps the name of a slot's card in the store and looks the card up by it on each request, so the
 * slot itself caches nothing.
 */
#include "loadout/items/DeckItemData.h"

#include "engine/platform/Store.h"
#include "framework/utils/ProjectUtils.h"
#include "loadout/managers/FightCardShopManager.h"

namespace Ravix::Game::Shops::Decks
{
void DeckItemData::Describe(Fields<DeckItemData>& i_Fields)
{
    i_Fields.Base<TItemData>().Add("CardType", &DeckItemData::CardType);
}

std::string DeckItemData::CardInSlot() const
{
    return Store::GetString(slotKey());
}

void DeckItemData::SetCardInSlot(std::string_view i_Name)
{
    // The name is stored unchecked; whether a card has it shows only in GetCard.
    Store::SetString(slotKey(), i_Name);
}

FightCards::FightCardItemData* DeckItemData::GetCard() const
{
    return FightCards::FightCardShopManager::Instance()->GetCard(CardInSlot());
}

Color DeckItemData::getCardTypeColorColor() const
{
    return Utils::ProjectUtils::GetCardTypeColor(CardType);
}
}

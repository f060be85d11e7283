/*
 * Runs the deck screen and fills an empty deck with the initial cards on the first frame. A card
 * reaches a slot in two steps: the card shop stores its selection, then SaveDeck copies that
 * card's name into the chosen slot. The state is changed before the screen or an event is touched,
 * so listeners read the new one.
 */
#include "loadout/managers/DeckManager.h"

#include "loadout/managers/FightCardShopManager.h"

namespace Ravix::Game::Shops::Decks
{
using FightCards::FightCardShopManager;

REGISTER_TYPE(DeckManager);

namespace
{
constexpr std::string_view ScreenName = "Screen_Deck";
}

void DeckManager::Describe(Fields<DeckManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>().Add("m_InitialCards", &DeckManager::m_InitialCards);
}

// Compares names only, so a slot can match a name that the catalogue lacks.
bool DeckManager::IsFightCardInDeck(std::string_view i_Name) const
{
    return std::ranges::any_of(GetDecks(), [&](const DeckItemData* i_Slot) { return i_Slot->CardInSlot() == i_Name; });
}

bool DeckManager::IsShopOpen() const
{
    return MenuManagerBase::Instance()->IsScrenOpened(ScreenName);
}

void DeckManager::OpenDeck(eDeckState i_State)
{
    m_State = i_State;
    MenuManagerBase::Instance()->OpenMenuScreen(ScreenName);
    OnDeckOpen.Raise();
}

void DeckManager::CloseDeck()
{
    m_State = eDeckState::Idle;
    MenuManagerBase::Instance()->CloseMenuScreen(ScreenName);
    OnDeckClose.Raise();
}

// Ends a slot selection but leaves the screen open; only CloseDeck closes it.
void DeckManager::UpdateDeck()
{
    m_State = eDeckState::Idle;
    OnDeckUpdate.Raise();
}

void DeckManager::SaveDeck(DeckItemData* i_DeckItem)
{
    const FightCards::FightCardItemData* card = FightCardShopManager::Instance()->SelectedCard();
    // Without a selected card or a slot nothing is stored, yet the state still returns to Idle and
    // the event is raised.
    if (card && i_DeckItem)
        i_DeckItem->SetCardInSlot(card->Name);
    UpdateDeck();
}

void DeckManager::initialize()
{
    const DeckShop::ItemList& slots = GetDecks();
    // Names that no card has count for nothing: a deck of only those would leave the player without an attack.
    if (std::ranges::any_of(slots, &DeckItemData::GetCard))
        return;

    // Cards and slots pair by position, and a rejected name leaves its slot as it was: if the
    // second of four names is unknown, the third still goes to the third slot.
    for (size_t i = 0; i < m_InitialCards.size(); ++i)
    {
        const std::string& name = m_InitialCards[i];
        if (i >= slots.size())
            Log::Error("The deck has no slot for its initial card {}", name);
        else if (!FightCardShopManager::Instance()->GetCard(name))
            Log::Error("The deck's initial card {} is not in the catalogue", name);
        else
            slots[i]->SetCardInSlot(name);
    }
}
}

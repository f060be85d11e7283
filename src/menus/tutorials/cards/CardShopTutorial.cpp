/*
 * Decides whether the card tutorial can start and when it is over. Activation runs the base
 * class's check, which asks isPending and canBeFollowed and then opens the screen or finishes.
 * While active, it also listens for the shop's closing. Finishing only clears the stored flag, and
 * closing the screen is left to the screen itself.
 */
#include "menus/tutorials/cards/CardShopTutorial.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "loadout/managers/DeckManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "menus/tutorials/TutorialManager.h"
#include "shops/cards/Screen_FightCardShop.h"
#include "shops/deck/Screen_Deck.h"

namespace Ravix::Game::Tutorials::CardShopTutorials
{
using Shops::FightCards::FightCardShopManager;

REGISTER_TYPE(CardShopTutorial);

void CardShopTutorial::Describe(Fields<CardShopTutorial>& i_Fields)
{
    i_Fields.Add("ShopMenuButton", &CardShopTutorial::ShopMenuButton)
        .Add("CardShop", &CardShopTutorial::CardShop)
        .Add("VideoPreview", &CardShopTutorial::VideoPreview)
        .Add("EquipButton", &CardShopTutorial::EquipButton)
        .Add("SelectedDeck", &CardShopTutorial::SelectedDeck)
        .Add("VideoPreviewDeck", &CardShopTutorial::VideoPreviewDeck)
        .Add("CloseDeckButton", &CardShopTutorial::CloseDeckButton)
        .Add("HomeMenuButton", &CardShopTutorial::HomeMenuButton);
}

void CardShopTutorial::OnActivate()
{
    // The base call does the check that may open the tutorial's screen, so dropping it would leave
    // only resets to start the walk.
    ShopTutorial::OnActivate();
    FightCardShopManager::OnShopClose.Subscribe(this, &CardShopTutorial::onShopClose);
}

void CardShopTutorial::OnDeactivate()
{
    FightCardShopManager::OnShopClose.Unsubscribe(this, &CardShopTutorial::onShopClose);
}

void CardShopTutorial::Finish()
{
    TutorialManager::Instance()->SetIsCardTutorialActive(false);
}

const Component* CardShopTutorial::ShopScreen() const
{
    return CardShop;
}

bool CardShopTutorial::isPending() const
{
    return TutorialManager::Instance()->IsCardTutorialActive();
}

bool CardShopTutorial::canBeFollowed() const
{
    const auto* card = FightCardShopManager::Instance()->GetCard(CardName);
    const auto& slots = Shops::Decks::DeckManager::Instance()->GetDecks();
    // The order guards each access: the card must exist before it is queried, and slot 2 must
    // exist before it is read. The slot must also take the card's type. A card already in the deck
    // fails too, since nothing would be left to teach.
    return card && card->IsUnlocked() && !card->IsInDeck() && DeckSlot < slots.size() &&
           slots[DeckSlot]->CardType == card->CardType;
}

void CardShopTutorial::onShopClose()
{
    // Closing the shop early gives the tutorial up, so the next reset doesn't open it again. After
    // a deck update the flag is already clear, and nothing is written.
    if (isPending())
        Finish();
}
}

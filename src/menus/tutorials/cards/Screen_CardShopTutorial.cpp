/*
 * Maps the events of the shop, the deck and the preview steps to the step that each one brings up.
 * An event selects its step whatever step is showing, so a player who jumps ahead or back still
 * gets the fitting hint.
 */
#include "menus/tutorials/cards/Screen_CardShopTutorial.h"

#include "engine/core/data/Fields.h"
#include "loadout/managers/DeckManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "menus/tutorials/cards/CardShopSteps.h"

namespace Ravix::Game::Tutorials::CardShopTutorials
{
using Shops::Decks::DeckManager;
using Shops::FightCards::FightCardShopManager;

REGISTER_TYPE(Screen_CardShopTutorial);

void Screen_CardShopTutorial::OnEnabled()
{
    selectStep(eTutorialStep::OpenShop);
    // These subscriptions last until the screen is disabled, so they are made anew at each
    // opening.
    selectOn(FightCardShopManager::OnShopOpen, eTutorialStep::ClickCard);
    selectOn(FightCardShopManager::OnClickItem, eTutorialStep::PreviewCard);
    selectOn(PreviewCardStep::OnComplete, eTutorialStep::EquipCard);
    selectOn(DeckManager::OnDeckOpen, eTutorialStep::AddToDeck);
    listen(DeckManager::OnDeckUpdate, [this] { onDeckUpdate(); });
    selectOn(PreviewDeckStep::OnComplete, eTutorialStep::CloseDeck);
    selectOn(DeckManager::OnDeckClose, eTutorialStep::CloseShop);
    listen(FightCardShopManager::OnShopClose, [this] { leave(); });
}

ShopTutorial* Screen_CardShopTutorial::tutorial() const
{
    return TutorialManager::Instance()->RequestComponent<CardShopTutorial>();
}

void Screen_CardShopTutorial::onDeckUpdate()
{
    // The flag is cleared here and not at the last step, so leaving during the remaining steps
    // doesn't bring the tutorial back.
    TutorialManager::Instance()->SetIsCardTutorialActive(false);
    selectStep(eTutorialStep::PreviewDeck);
}
}

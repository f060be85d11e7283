/*
 * Points the mask of each card tutorial step at its target when the step is shown. Fixed targets
 * come straight from the tutorial's handles, while the card's tile and the deck's slot are looked
 * up in their screens. The two preview steps also start a timer whose event moves the screen on.
 * The other steps wait for the player, whose action reaches the screen as a shop or deck event.
 */
#include "menus/tutorials/cards/CardShopSteps.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "loadout/items/FightCardItemData.h"
#include "shops/cards/FightCardShopItem.h"
#include "shops/cards/Screen_FightCardShop.h"
#include "shops/deck/DeckShopItem.h"
#include "shops/deck/Screen_Deck.h"

namespace Ravix::Game::Tutorials::CardShopTutorials
{
REGISTER_TYPE(OpenCardShopStep);
REGISTER_TYPE(ClickCardStep);
REGISTER_TYPE(PreviewCardStep);
REGISTER_TYPE(EquipCardStep);
REGISTER_TYPE(AddToDeckStep);
REGISTER_TYPE(PreviewDeckStep);
REGISTER_TYPE(CloseDeckStep);
REGISTER_TYPE(CloseCardShopStep);

/// Seconds for the shop to fill its grid.
constexpr float GridDelay = 0.2f;

void OpenCardShopStep::onActivate()
{
    setMaskTarget(Tutorial().ShopMenuButton);
}

void ClickCardStep::onActivate()
{
    // Until the search runs the mask has no target. This delay must stay well below TargetWatch's
    // patience of one second, or the step would count as stuck first.
    CallLater(GridDelay, &ClickCardStep::highlightTile);
}

void ClickCardStep::highlightTile()
{
    if (!Tutorial().CardShop)
        return;
    // Stops at the first tile that carries the tutorial's card. With no match the mask stays
    // without a target, and the screen gives the tutorial up once the step is stuck.
    for (const auto& tile : Tutorial().CardShop->Items())
        if (tile && tile->ItemData() && tile->ItemData()->Name == CardShopTutorial::CardName)
            return setMaskTarget(RectTransform::Of(*tile));
}

void PreviewCardStep::Describe(Fields<PreviewCardStep>& i_Fields)
{
    i_Fields.Base<ShopTutorialStep>().Add("m_Delay", &PreviewCardStep::m_Delay);
}

void PreviewCardStep::onActivate()
{
    // With the default delay, the event is raised after two seconds and the screen goes on to
    // EquipCardStep.
    watch(Tutorial().VideoPreview, m_Delay, OnComplete);
}

void EquipCardStep::onActivate()
{
    setMaskTarget(Tutorial().EquipButton);
}

void AddToDeckStep::onActivate()
{
    if (!Tutorial().SelectedDeck)
        return;
    const auto& slots = Tutorial().SelectedDeck->Items();
    // The slot is number 2 from zero, so a deck of two items fails the size test before anything
    // is indexed.
    if (CardShopTutorial::DeckSlot < slots.size() && slots[CardShopTutorial::DeckSlot])
        setMaskTarget(RectTransform::Of(*slots[CardShopTutorial::DeckSlot]));
}

void PreviewDeckStep::Describe(Fields<PreviewDeckStep>& i_Fields)
{
    i_Fields.Base<ShopTutorialStep>().Add("m_Delay", &PreviewDeckStep::m_Delay);
}

void PreviewDeckStep::onActivate()
{
    watch(Tutorial().VideoPreviewDeck, m_Delay, OnComplete);
}

void CloseDeckStep::onActivate()
{
    setMaskTarget(Tutorial().CloseDeckButton);
}

void CloseCardShopStep::onActivate()
{
    setMaskTarget(Tutorial().HomeMenuButton);
}
}

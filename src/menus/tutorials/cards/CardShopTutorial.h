/*
 * Declares the card tutorial's data: the level, the card, the slot and the scene objects that the
 * steps highlight. The steps read the handles through Tutorial() when they are shown, so the
 * objects are wired up in one place.
 */
#pragma once

#include "menus/tutorials/shops/ShopTutorial.h"

class RectTransform;

namespace Ravix::Game::Shops::FightCards
{
class Screen_FightCardShop;
}

namespace Ravix::Game::Shops::Decks
{
class Screen_Deck;
}

namespace Ravix::Game::Tutorials::CardShopTutorials
{
// The screen matches these values against each step's Number(). They follow the path of the walk,
// but events select a step by name, so nothing counts upwards.
enum class eTutorialStep
{
    OpenShop,
    ClickCard,
    PreviewCard,
    EquipCard,
    AddToDeck,
    PreviewDeck,
    CloseDeck,
    CloseShop
};

/// Has the player put the card that level 2 unlocks into the deck. It holds what the steps point at.
class CardShopTutorial : public ShopTutorial
{
public:
    static constexpr std::string_view CardName = "Prop_ST_001";
    // Counted from zero, so this is the third slot. It is used both for the check before the start
    // and for the highlight.
    static constexpr size_t DeckSlot = 2;

    static void Describe(Fields<CardShopTutorial>& i_Fields);

    // The base class keeps only a view of the name, so it must be a literal or other text that
    // outlives the tutorial.
    CardShopTutorial() : ShopTutorial(2, "Screen_CardShopTutorial") {}

    void OnActivate() override;
    void OnDeactivate() override;
    void Finish() override;
    const Component* ShopScreen() const override;

    Handle<RectTransform> ShopMenuButton;
    Handle<Shops::FightCards::Screen_FightCardShop> CardShop;
    Handle<RectTransform> VideoPreview;
    Handle<RectTransform> EquipButton;
    Handle<Shops::Decks::Screen_Deck> SelectedDeck;
    Handle<RectTransform> VideoPreviewDeck;
    Handle<RectTransform> CloseDeckButton;
    Handle<RectTransform> HomeMenuButton;

protected:
    bool isPending() const override;
    bool canBeFollowed() const override;

private:
    void onShopClose();
};
}

/*
 * Declares one class for each value of eTutorialStep, so that each can be placed in the scene with
 * its own hint and mask. The base template supplies the number and finds the tutorial, which
 * leaves a step to say only what to highlight. Steps don't choose their successor: the screen
 * does, on events that include the two declared here.
 */
#pragma once

#include "engine/core/Event.h"
#include "menus/tutorials/cards/CardShopTutorial.h"
#include "menus/tutorials/shops/ShopTutorialStep.h"

namespace Ravix::Game::Tutorials::CardShopTutorials
{
// Fixes the owner, so a step names just its value. Two steps with the same value would both be
// shown by the screen.
template <eTutorialStep Value>
using TTutorialStep = TShopTutorialStep<CardShopTutorial, Value>;

class OpenCardShopStep : public TTutorialStep<eTutorialStep::OpenShop>
{
    void onActivate() override;
};

class ClickCardStep : public TTutorialStep<eTutorialStep::ClickCard>
{
    void onActivate() override;
    void highlightTile();
};

class PreviewCardStep : public TTutorialStep<eTutorialStep::PreviewCard>
{
public:
    // Static, so the screen can subscribe without a reference to the step, and the event outlives
    // the delayed call that raises it.
    static inline StaticEvent<> OnComplete;

    static void Describe(Fields<PreviewCardStep>& i_Fields);

private:
    void onActivate() override;

    float m_Delay = 2.0f; ///< Unscaled seconds of watching.
};

class EquipCardStep : public TTutorialStep<eTutorialStep::EquipCard>
{
    void onActivate() override;
};

class AddToDeckStep : public TTutorialStep<eTutorialStep::AddToDeck>
{
    void onActivate() override;
};

class PreviewDeckStep : public TTutorialStep<eTutorialStep::PreviewDeck>
{
public:
    // Separate from the card preview's event, because this one leads to closing the deck and the
    // other to equipping.
    static inline StaticEvent<> OnComplete;

    static void Describe(Fields<PreviewDeckStep>& i_Fields);

private:
    void onActivate() override;

    float m_Delay = 2.0f; ///< Unscaled seconds of watching.
};

class CloseDeckStep : public TTutorialStep<eTutorialStep::CloseDeck>
{
    void onActivate() override;
};

class CloseCardShopStep : public TTutorialStep<eTutorialStep::CloseShop>
{
    void onActivate() override;
};
}

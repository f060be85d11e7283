/*
 * Runs the steps of a shop tutorial and watches for reasons to close. Events select a step by
 * number, and each frame checks the shop's screen and the selected step. Every way out goes
 * through leave, and disabling removes the subscriptions and resets the flags for the next
 * opening.
 */
#include "menus/tutorials/shops/ShopTutorialScreen.h"

#include "engine/core/data/Fields.h"
#include "menus/tutorials/shops/ShopTutorial.h"
#include "menus/tutorials/shops/ShopTutorialStep.h"

namespace Ravix::Game::Tutorials
{
void ShopTutorialScreen::Describe(Fields<ShopTutorialScreen>& i_Fields)
{
    i_Fields.Base<TMenuScreen>().Add("m_Steps", &ShopTutorialScreen::m_Steps);
}

void ShopTutorialScreen::SetRefs()
{
    TMenuScreen::SetRefs();
    const std::vector<ShopTutorialStep*> steps = GetComponentsInChildren<ShopTutorialStep>(true);
    m_Steps.assign(steps.begin(), steps.end());
}

void ShopTutorialScreen::OnFrame()
{
    ShopTutorial* owner = tutorial();
    const Component* shop = owner ? owner->ShopScreen() : nullptr;
    const bool isShopShowing = shop && shop->GetSceneObject()->IsActiveInHierarchy();
    // The exchange stores this frame's state and returns the last one, so only a change from
    // showing to hidden leaves. A shop that hasn't opened yet, as in the first step, closes
    // nothing.
    if (std::exchange(m_HasSeenShop, isShopShowing) && !isShopShowing)
        leave();
    else if (!m_SelectedStep || m_SelectedStep->IsStuck())
    {
        // Clears the flag as well as closing, or the next reset would open the same dead end
        // again.
        if (owner)
            owner->Finish();
        leave();
    }
}

void ShopTutorialScreen::OnDisabled()
{
    for (const Callback<>& unsubscribe : std::exchange(m_Unsubscribers, {}))
        unsubscribe();
    m_HasSeenShop = false;
    m_IsLeaving = false;
}

void ShopTutorialScreen::leave()
{
    // The frame check and the shop's closing event can both ask to leave, and only the first
    // request closes the screen.
    if (!std::exchange(m_IsLeaving, true))
        Close();
}

void ShopTutorialScreen::selectNumber(int i_Number)
{
    // Stays null when no step has the number, which OnFrame treats like a stuck step.
    m_SelectedStep = nullptr;
    // Hides them all first, so selecting the current step again restarts it.
    for (ShopTutorialStep* step : m_Steps)
        if (step)
            step->Hide();
    for (ShopTutorialStep* step : m_Steps)
    {
        if (step && step->Number() == i_Number)
        {
            m_SelectedStep = step;
            step->Show();
        }
    }
}

bool ShopTutorialScreen::isAtNumber(int i_Number) const
{
    return m_SelectedStep && m_SelectedStep->Number() == i_Number;
}
}

/*
 * Sets up the delayed "No Thanks" button and guards the offer with a flag that is cleared at each
 * opening. Derived screens call takeAnswer before they act on an answer.
 */
#include "menus/results/TResultScreen.h"

#include "engine/core/data/Fields.h"
#include "framework/buttons/FadeAnimButton.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/settings/MenuVariablesEditor.h"

using namespace RavixSDK;

void TResultScreen::Describe(Fields<TResultScreen>& i_Fields)
{
    i_Fields.Base<TMenuScreen>().Add("m_NoThanks", &TResultScreen::m_NoThanks);
}

void TResultScreen::SetRefs()
{
    TMenuScreen::SetRefs();
    m_NoThanks = FindDeepChild<FadeAnimButton>(GetTransform(), "No Thanks Button");
}

void TResultScreen::OnEnabled()
{
    m_IsAnswered = false;
    const MenuVariablesEditor& menus = MenuVars();
    if (m_NoThanks)
        m_NoThanks->Setup(
            {.Delay = menus.TimeToShowNoThanks, .Duration = menus.ShowNoThanksDuration, .Ease = menus.ShowNoThanksEase},
            {this, &TResultScreen::onNoThanksButtonClick});
}

bool TResultScreen::takeAnswer()
{
    // The activity test comes first, so a call on an inactive screen does not use up the answer.
    // The exchange returns the old flag: false for the first caller, true for later ones.
    if (!IsActiveAndEnabled() || std::exchange(m_IsAnswered, true))
        return false;
    if (m_NoThanks)
        m_NoThanks->ResetButton();
    return true;
}

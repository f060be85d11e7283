/*
 * Runs the star rating prompt. Enabling the screen wires its buttons and numbers the stars; a
 * star's press comes back as an index, from which the whole row is lit again. The rating isn't
 * stored anywhere: it is counted from the lit stars when it is needed. Yes and No both switch off
 * further prompts through RateUsManager, while Later just closes the screen.
 */
#include "services/rateus/Screen_RateUs.h"

#include "engine/core/data/Fields.h"
#include "framework/buttons/BasicButton.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/SDKUtils.h"
#include "services/rateus/RateUsManager.h"
#include "services/rateus/RateUsStar.h"

namespace RavixSDK
{
REGISTER_TYPE(Screen_RateUs);

void Screen_RateUs::Describe(Fields<Screen_RateUs>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_Star", &Screen_RateUs::m_Star)
        .Add("m_LaterButton", &Screen_RateUs::m_LaterButton)
        .Add("m_NoButton", &Screen_RateUs::m_NoButton)
        .Add("m_YesButton", &Screen_RateUs::m_YesButton);
}

void Screen_RateUs::SetRefs()
{
    TMenuScreen::SetRefs();
    const std::vector<RateUsStar*> stars = GetComponentsInChildren<RateUsStar>(true);
    // The order of this list becomes the order of the rating, as OnEnabled numbers the stars by
    // their position in it.
    m_Star.assign(stars.begin(), stars.end());
    m_LaterButton = FindDeepChild<BasicButton>(GetTransform(), "Maybe Later Button");
    m_NoButton = FindDeepChild<BasicButton>(GetTransform(), "No Button");
    m_YesButton = FindDeepChild<BasicButton>(GetTransform(), "Yes Button");
}

void Screen_RateUs::OnEnabled()
{
    if (m_LaterButton)
        m_LaterButton->Setup({this, [this] { Close(); }});
    if (m_NoButton)
        m_NoButton->Setup({this, &Screen_RateUs::onNo});
    if (m_YesButton)
        m_YesButton->Setup({this, &Screen_RateUs::onYes});

    // Initialize also unlights the star, so each time the screen is enabled the rating starts
    // again from zero.
    for (int index = 0; RateUsStar * star : m_Star)
    {
        star->OnSelected.Subscribe(this, &Screen_RateUs::onStarSelected);
        star->Initialize(index++);
    }
}

void Screen_RateUs::OnDisabled()
{
    for (RateUsStar* star : m_Star)
        star->OnSelected.Unsubscribe(this, &Screen_RateUs::onStarSelected);
}

int Screen_RateUs::StarCount() const
{
    return static_cast<int>(std::ranges::count_if(m_Star, &RateUsStar::IsActive));
}

void Screen_RateUs::onStarSelected(int i_Index)
{
    for (RateUsStar* star : m_Star)
    {
        // Pressing index 2 lights stars 0, 1 and 2 and unlights 3 and 4, which makes StarCount 3.
        // Pressing a lower star therefore reduces the rating.
        if (star->Index() <= i_Index)
            star->Activate();
        else
            star->Deactivate();
    }
}

void Screen_RateUs::onNo()
{
    RateUsManager::Instance()->DisableViewable();
    Close();
}

void Screen_RateUs::onYes()
{
    RateUsManager::Instance()->DisableViewable();
    // Five lit stars are needed for the store page. With four or fewer, Yes ends the prompts just
    // as No does.
    if (IsFiveStar())
    {
        const GeneralSettingsEditor& general = GameSettings::Instance()->General;
        SDKUtils::OpenUrlStore(general.GooglePlayId(), general.AppStoreID);
    }
    Close();
}
}

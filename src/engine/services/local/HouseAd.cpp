/*
 * Adds up unscaled time each frame and shows what is left of it as whole seconds and a shrinking
 * bar. The close button only sets a flag, and the view does not destroy itself: its owner polls
 * IsRunning and takes it down.
 */
#include "engine/services/local/HouseAd.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

REGISTER_TYPE(HouseAd);

void HouseAd::Describe(Fields<HouseAd>& i_Fields)
{
    i_Fields.Add("Seconds", &HouseAd::m_Seconds)
        .Add("Countdown", &HouseAd::m_Countdown)
        .Add("Progress", &HouseAd::m_Progress)
        .Add("CloseButton", &HouseAd::m_CloseButton)
        .Add("ClickArea", &HouseAd::m_ClickArea);
}

void HouseAd::OnCreated()
{
    if (m_CloseButton)
        m_CloseButton->OnClick.Subscribe(this, [this] { m_IsClosed = true; });
    if (m_ClickArea)
        m_ClickArea->OnClick.Subscribe(this, [this] { Clicked.Raise(); });
    showCountdown();
}

void HouseAd::OnFrame()
{
    m_Elapsed += Time::UnscaledDelta();
    showCountdown();
}

void HouseAd::showCountdown()
{
    // Rounding up and the floor of 1 keep a 0 off the screen: of 5 seconds, 0.2 elapsed shows 5,
    // and 5.1 still shows 1.
    if (m_Countdown)
        m_Countdown->SetText(std::to_string(std::max(Math::CeilToInt(m_Seconds - m_Elapsed), 1)));
    // The bounds run backwards, so the bar drains: 1 of 5 seconds elapsed fills 0.8.
    if (m_Progress)
        m_Progress->SetFillAmount(Math::InverseLerp(m_Seconds, 0.0f, m_Elapsed));
}

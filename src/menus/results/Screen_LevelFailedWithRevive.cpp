/*
 * Runs a countdown that drives a filler image and a number, and ends the game when it runs out.
 * "No Thanks" ends it early through the same method. The answer flag of the base class makes
 * whichever comes first the one that counts.
 */
#include "menus/results/Screen_LevelFailedWithRevive.h"

#include "engine/core/data/Fields.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/buttons/BasicButton.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/loop/GameManager.h"
#include "framework/settings/MenuVariablesEditor.h"
#include "framework/widgets/animators/Scaler.h"

using namespace RavixSDK;

REGISTER_TYPE(Screen_LevelFailedWithRevive);

void Screen_LevelFailedWithRevive::Describe(Fields<Screen_LevelFailedWithRevive>& i_Fields)
{
    i_Fields.Base<TResultScreen>()
        .Add("m_LevelID", &Screen_LevelFailedWithRevive::m_LevelID)
        .Add("m_Filler", &Screen_LevelFailedWithRevive::m_Filler)
        .Add("m_ReviveTime", &Screen_LevelFailedWithRevive::m_ReviveTime)
        .Add("m_RevivalTimeScaler", &Screen_LevelFailedWithRevive::m_RevivalTimeScaler)
        .Add("m_ReviveButton", &Screen_LevelFailedWithRevive::m_ReviveButton);
}

void Screen_LevelFailedWithRevive::SetRefs()
{
    TResultScreen::SetRefs();
    m_LevelID = FindDeepChild<Text>(GetTransform(), "LEVEL ID");
    m_Filler = FindDeepChild<Image>(GetTransform(), "Filler");
    // The text and its scaler are both looked up under the name "Timer".
    m_ReviveTime = FindDeepChild<Text>(GetTransform(), "Timer");
    m_RevivalTimeScaler = FindDeepChild<SelvorSDKSlim::Scaler>(GetTransform(), "Timer");
    m_ReviveButton = FindDeepChild<BasicButton>(GetTransform(), "Revive Button");
}

void Screen_LevelFailedWithRevive::OnEnabled()
{
    // The base clears the answer flag; without that, a screen opened a second time would refuse to
    // end the game.
    TResultScreen::OnEnabled();
    if (m_ReviveButton)
        m_ReviveButton->Setup();

    const float seconds = MenuVars().TimeToAllowRevive;
    if (m_Filler)
        m_Filler->SetFillAmount(1.0f);
    if (m_ReviveTime)
        m_ReviveTime->SetText(FormatNumber(seconds));
    // The value falls from the full time to zero over that same time, so with linear easing it
    // equals the seconds left. Another ease would make the displayed number run unevenly.
    m_CircleTween = Tweens::Value(this, seconds, 0.0f, seconds, [this](float i_Left) { showTimeLeft(i_Left); })
                        .SetEase(eEase::Linear)
                        .OnComplete({this, &Screen_LevelFailedWithRevive::gameOver});
}

void Screen_LevelFailedWithRevive::showTimeLeft(float i_Seconds)
{
    if (m_Filler)
        m_Filler->SetFillAmount(Math::SafeDivide(i_Seconds, MenuVars().TimeToAllowRevive));
    // Rounding up shows 5 for 4.2 seconds left, and 0 not before the time is really over.
    const std::string text = std::to_string(static_cast<int>(std::ceil(i_Seconds)));
    // The tween reports far more often than the number changes. Stopping here on an equal text
    // plays the scaler once for each new number instead of restarting it at each step.
    if (!m_ReviveTime || m_ReviveTime->GetText() == text)
        return;
    if (m_RevivalTimeScaler)
        m_RevivalTimeScaler->StartAnimation();
    m_ReviveTime->SetText(text);
}

void Screen_LevelFailedWithRevive::gameOver()
{
    // Refuses the second of two endings, such as a press followed by the end of the countdown, so
    // GameOver is called once for an opening.
    if (!takeAnswer())
        return;
    GameManager::Instance()->GameOver(true);
    // After an early "No Thanks" the countdown would otherwise still be running.
    m_CircleTween.Kill();
    Close();
}

/*
 * Counts the player's landed hits and runs the combo display through three states. A hit raises
 * the count, refills the meter to 1 and makes it Active; in that state alone OnFrame drains the
 * meter, and at zero the state falls back to InActive. A hit on the player or the player's death
 * ends the combo early, while parries, takedowns and a game pause hold the drain in Paused. Every
 * ending goes through setState, which clears the count and slides the text out if it was on show.
 * Slides and punches share one tween, so each finishes the one before it.
 */
#include "menus/hud/ComboMeter.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fighters/character/TCharacter.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/settings/GameConfig.h"
#include "framework/widgets/ProgressBar.h"
#include "menus/hud/UIVariableEditor.h"

using namespace RavixSDK;
using Ravix::Game::Managers::EventManager;

namespace Ravix::Game::UIs
{
REGISTER_TYPE(ComboMeter);

namespace
{
// A single hit is counted but not shown; the display comes in at this count and is hidden only if
// the count got this far.
constexpr int FirstShownCount = 2;

// A null fighter counts as not being the player, so handlers can pass on what the event gives
// them.
bool IsPlayer(EventManager::Fighter i_Fighter)
{
    return i_Fighter && i_Fighter->IsPlayer();
}
}

void ComboMeter::Parameters::Describe(Fields<Parameters>& i_Fields)
{
    i_Fields.Add("ReductionTime", &Parameters::ReductionTime)
        .Add("PunchTween", &Parameters::PunchTween)
        .Add("Uncover", &Parameters::Uncover);
}

void ComboMeter::Describe(Fields<ComboMeter>& i_Fields)
{
    i_Fields.Add("m_ProgressBar", &ComboMeter::m_ProgressBar)
        .Add("m_TextRoot", &ComboMeter::m_TextRoot)
        .Add("m_Scaler", &ComboMeter::m_Scaler)
        .Add("m_HitText", &ComboMeter::m_HitText);
}

void ComboMeter::OnEnabled()
{
    // Comes before the kill below because a count of 2 or more, left from before the component was
    // disabled, makes this start a slide out. The slide is then dropped and the text put straight
    // at its hidden place.
    setState(eState::InActive);
    SetActive(m_ProgressBar, false);
    m_Tween.Kill();
    if (m_TextRoot)
        m_TextRoot->SetAnchoredPosition(parameters().Uncover.HidePosition);

    EventManager::OnCharacterHitTaken::Register(this, &ComboMeter::onHitTaken);
    EventManager::CharacterDeathEvent::Register(this, &ComboMeter::onCharacterDeath);
    EventManager::OnCharacterParry::Register(this, &ComboMeter::onParry);
    EventManager::OnCharacterTakeDown::Register(this, &ComboMeter::onTakeDown);
    EventManager::OnCharacterParryFinished::Register(this, &ComboMeter::onCharacterParryOrTakeDown);
    EventManager::OnCharacterTakeDownFinished::Register(this, &ComboMeter::onCharacterParryOrTakeDown);
    GameManagerBase::OnGamePause.Subscribe(this, &ComboMeter::onPause);
    GameManagerBase::OnGameUnPause.Subscribe(this, &ComboMeter::onResume);
}

void ComboMeter::OnDisabled()
{
    EventManager::OnCharacterHitTaken::UnRegister(this, &ComboMeter::onHitTaken);
    EventManager::CharacterDeathEvent::UnRegister(this, &ComboMeter::onCharacterDeath);
    EventManager::OnCharacterParry::UnRegister(this, &ComboMeter::onParry);
    EventManager::OnCharacterTakeDown::UnRegister(this, &ComboMeter::onTakeDown);
    EventManager::OnCharacterParryFinished::UnRegister(this, &ComboMeter::onCharacterParryOrTakeDown);
    EventManager::OnCharacterTakeDownFinished::UnRegister(this, &ComboMeter::onCharacterParryOrTakeDown);
    GameManagerBase::OnGamePause.Unsubscribe(this, &ComboMeter::onPause);
    GameManagerBase::OnGameUnPause.Unsubscribe(this, &ComboMeter::onResume);
}

void ComboMeter::OnFrame()
{
    if (m_State != eState::Active)
        return;
    m_MeterValue.Update(0.0f, parameters().ReductionTime);
    if (m_ProgressBar)
        m_ProgressBar->SetProgress(m_MeterValue.Current());
    // The meter also drains after a first, unshown hit. If no second one lands in time, the count
    // goes back to 0 and the next hit starts a new combo.
    if (m_MeterValue.Current() <= 0.0f)
        setState(eState::InActive);
}

// Looked up anew at each use. The config and its UI settings are read unchecked, so they have to
// exist before the component is enabled.
const ComboMeter::Parameters& ComboMeter::parameters()
{
    return GameConfig::Instance()->GamePlay.UI->ComboMeter;
}

// The player's own hit is tested first, so a hit by the player never ends the combo. Hits between
// other fighters change nothing.
void ComboMeter::onHitTaken(Fighter i_Attacker, Fighter i_Receiver)
{
    if (IsPlayer(i_Attacker))
    {
        ++m_HitCount;
        updateText();
        m_MeterValue.SetCurrent(1.0f);
        setState(eState::Active);
    }
    else if (IsPlayer(i_Receiver))
        setState(eState::InActive);
}

void ComboMeter::onCharacterDeath(Fighter i_Character)
{
    if (IsPlayer(i_Character))
        setState(eState::InActive);
}

// The player's own takedown only holds the drain until the finished event resumes it, whereas
// being taken down ends the combo.
void ComboMeter::onTakeDown(Fighter i_Attacker, Fighter i_Receiver)
{
    if (IsPlayer(i_Attacker))
        onPause();
    if (IsPlayer(i_Receiver))
        setState(eState::InActive);
}

void ComboMeter::onParry(Fighter, Fighter i_Receiver)
{
    if (IsPlayer(i_Receiver))
        onPause();
}

void ComboMeter::onCharacterParryOrTakeDown(Fighter i_Character)
{
    if (IsPlayer(i_Character))
        onResume();
}

// Acts on Active alone. Otherwise a pause with no combo running would become Paused, and the
// resume would then start the meter from nothing.
void ComboMeter::onPause()
{
    if (m_State == eState::Active)
        setState(eState::Paused);
}

void ComboMeter::onResume()
{
    if (m_State == eState::Paused)
        setState(eState::Active);
}

void ComboMeter::setState(eState i_State)
{
    m_State = i_State;
    // The count is cleared only on the way to InActive, since the exchange isn't reached for other
    // states. A count of 5 becomes 0 and hides the display; a count of 1 becomes 0 with nothing to
    // hide; a repeated InActive finds 0 and starts no second slide.
    if (i_State == eState::InActive && std::exchange(m_HitCount, 0) >= FirstShownCount)
        hide();
}

void ComboMeter::updateText()
{
    if (m_HitText)
        m_HitText->SetText(std::to_string(m_HitCount));
    // Equality makes the reveal happen once in a combo: hit 1 only sets the text, hit 2 slides it
    // in, and hits 3 and later punch it.
    if (m_HitCount == FirstShownCount)
        show();
    else if (m_HitCount > FirstShownCount)
        playPunch();
}

void ComboMeter::show()
{
    SetActive(m_ProgressBar, true);
    playReveal();
}

void ComboMeter::hide()
{
    playHideAnim();
    SetActive(m_ProgressBar, false);
    m_MeterValue.SetCurrent(0.0f);
}

void ComboMeter::playReveal()
{
    const Helpers::UncoverAnimationParameters& uncover = parameters().Uncover;
    slide(uncover.HidePosition, uncover.ShowPosition, uncover.ShowDuration, uncover.ShowEase);
}

void ComboMeter::playHideAnim()
{
    const Helpers::UncoverAnimationParameters& uncover = parameters().Uncover;
    slide(uncover.ShowPosition, uncover.HidePosition, uncover.HideDuration, uncover.HideEase);
}

void ComboMeter::slide(const Vector2& i_From, const Vector2& i_To, float i_Seconds, eEase i_Ease)
{
    // Completed rather than killed, so that a punch cut short here still ends at its final scale
    // before the slide takes over the handle.
    m_Tween.Complete();
    m_Tween = Tweens::AnchorMove(m_TextRoot, i_To, i_Seconds).From(i_From).SetEase(i_Ease);
}

void ComboMeter::playPunch()
{
    // A hit that follows at once must not strand the count on its way in, nor leave it swollen.
    m_Tween.Complete();
    if (!m_Scaler)
        return;
    const Helpers::PunchTweenDataFloat& punch = parameters().PunchTween;
    m_Scaler->SetLocalScale(One);
    m_Tween = Tweens::PunchScale(m_Scaler, Vector3(punch.Power), punch.Duration, punch.Vibration, punch.Elasticity);
}
}

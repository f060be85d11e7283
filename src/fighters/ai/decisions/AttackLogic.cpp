/*
 * Plays one attack from warning to exit. Entering chooses between super and combo and draws the
 * length of the warning; updates wait that long, then start the super or feed presses to the
 * action state machine, whose combo step and strike phase tell when to press next. The transitions
 * end an attack that runs out of energy or never gets going, and leaving by any way clears the
 * input and the marker.
 */
#include "fighters/ai/decisions/AttackLogic.h"

#include "engine/core/math/Random.h"
#include "fighters/ai/StrikeNotification.h"
#include "fighters/combat/combo/ComboTree.h"
#include "framework/utils/ProjectUtils.h"

namespace Ravix::Game::Entities::Characters::AIs
{
namespace
{
/// After the warning, it gives up when it has not been striking for so long.
constexpr float SecondsToStrike = 0.3f;
}

void AttackLogic::SetupTransitions()
{
    addTransition(LogicUtils::Idle_State, [this] { return !character().GetCombat()->GetEnergy().CanUseEnergy(); });
    // With a warning of 1 second entered at 10, this holds from 11.3 on whenever the fighter is
    // not in its strike state. It frees an attack whose press never became a strike.
    addTransition(LogicUtils::Idle_State, [this] {
        return !actions().IsInState(StateMachineUtils::Strike_State) &&
               currentTime() >= m_EnterTime + m_WarningDuration + SecondsToStrike;
    });
}

void AttackLogic::OnEnter()
{
    // The wish for a super is thrown first; when the super can't be used, the attack becomes a
    // plain combo instead of being dropped.
    const bool wantsSuper = Random::Value() < parameters().SuperProbability;
    const bool isSuper = wantsSuper && character().GetCombat()->GetSuper().CanUseSuper();
    m_AttackType = isSuper ? eAttackType::Super : eAttackType::Default;
    m_WarningDuration = Utils::ProjectUtils::RandomValue(parameters().MinMaxAttackWarningDuration);
    m_State = eState::WarningStart;
    // The same state object is entered again and again. Left true, this would make the next super
    // end before it starts.
    m_StartedSuper = false;
    m_EnterTime = currentTime();
    m_Timer = 0.0f;
}

void AttackLogic::OnUpdate()
{
    if (m_State == eState::WarningStart)
    {
        hideNotification();
        m_Timer += character().GetTime().DeltaTime();
        if (m_Timer < m_WarningDuration)
            return;
        // There is no return here, so the first press or the super comes in the same update in
        // which the warning ends.
        m_State = eState::Attacking;
    }

    if (m_AttackType == eAttackType::Super)
        updateSuper();
    else
        updateCombo();
    // Once this state is left, nothing would hide the marker again.
    if (m_StateMachine.Current() == this)
        updateNotification();
}

void AttackLogic::OnExit()
{
    actions().CancelInput();
    hideNotification();
    m_State = eState::WarningStart;
    // Stamped on every exit, even when the attack was broken off during its warning.
    m_StateMachine.LastAttackTime = currentTime();
}

void AttackLogic::updateCombo()
{
    const int step = actions().ComboId();
    if (step == ComboTree::NODE_INVALID)
    {
        // No step is running yet. A press is made only while none is queued, or each frame of
        // waiting would add another.
        if (!actions().Input().HasExecuteInQueue())
            actions().InputExecute(eActionKey::A);
        return;
    }

    // Steps count from 0: in a combo of length 4, step 3 is the last, and reaching it ends the
    // attack whatever its phase.
    if (const ComboTree* combo = actions().GetComboTree(); combo && step == combo->ComboLength() - 1)
        changeState(LogicUtils::Idle_State);
    if (actions().Phase() != eStrikePhase::Recovery || actions().Input().HasExecuteInQueue())
        return;
    // In effect one throw for each step: a success queues a press, which holds off further throws
    // while it waits, and a failure leaves the state. A take-down is never followed by another
    // press.
    if (step != ComboTree::NODE_TAKEDOWN && Random::Value() <= parameters().StrikeProbability)
        actions().InputExecute(eActionKey::A);
    else
        changeState(LogicUtils::Idle_State);
}

void AttackLogic::updateSuper()
{
    SuperHandler& super = character().GetSuperHandler();
    if (super.InUse())
        return;
    // The exchange gives the old value, so the first call starts the super and a later one, when
    // it is no longer in use, leaves. A super that failed to start therefore ends the attack on
    // the next update.
    if (std::exchange(m_StartedSuper, true))
        changeState(LogicUtils::Idle_State);
    else
        super.StartSuper();
}

void AttackLogic::updateNotification() const
{
    const TCharacter* opponent = m_StateMachine.Opponent();
    // Only step 0, the opening strike, is announced. Once shown, the marker outlasts the wind-up
    // and goes when the step changes.
    if (!opponent || !opponent->IsPlayer() || actions().ComboId() != 0)
        return hideNotification();

    StrikeNotification* notification = character().RequestComponent<StrikeNotification>();
    if (notification && actions().Phase() == eStrikePhase::Anticipation)
        notification->Show();
}

void AttackLogic::hideNotification() const
{
    if (StrikeNotification* notification = character().RequestComponent<StrikeNotification>())
        notification->Hide();
}
}

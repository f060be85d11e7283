/*
 * Decides what an opponent does next by watching its own character and the one it targets.
 * Enabling subscribes to hits and action changes and sets up the transitions; disabling ends the
 * subscriptions. Two machines are in play, the decisions here and the character's own actions, and
 * several checks read both. Hits and reactions stamp a shared time that holds back attacks until
 * the fighter has recovered. The concrete machines differ in the states they add before the shared
 * set-up.
 */
#include "fighters/ai/AILogicStateMachine.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "fighters/ai/AILogic.h"
#include "fighters/ai/decisions/AttackLogic.h"
#include "fighters/ai/decisions/DodgeLogic.h"
#include "fighters/ai/decisions/IdleLogic.h"
#include "fighters/ai/decisions/MoveToTargetLogic.h"
#include "fighters/settings/CharacterDataEditor.h"

namespace Ravix::Game::Entities::Characters::AIs
{
REGISTER_TYPE(DefaultAILogicStateMachine);
REGISTER_TYPE(DummyAILogicStateMachine);

namespace
{
constexpr float SecondsBetweenDodgeChecks = 0.5f;
constexpr float SecondsBetweenAttacks = 0.4f;

const Datas::AIDifficultyParameters& Difficulty()
{
    return Datas::AIDifficultyParameters::ForCurrentLevel();
}
}

// Entering the current state again is ignored, so repeated requests don't restart it.
void TAILogicStateMachine::ChangeState(int i_ID)
{
    if (!IsInState(i_ID))
        TStateMachine::ChangeState(i_ID);
}

void TAILogicStateMachine::EnableStateMachine(AILogic& i_Logic)
{
    // The logic and character are stored first because the subscriptions, initialize and the later
    // checks all read them.
    m_Logic = &i_Logic;
    m_Character = i_Logic.Character();
    m_Character->GetCombat()->OnHit.Subscribe(this, &TAILogicStateMachine::onHit);
    m_Character->StateMachine()->OnStateChange.Subscribe(this, &TAILogicStateMachine::onActionChange);
    initialize();
}

void TAILogicStateMachine::DisableStateMachine()
{
    m_Character->GetCombat()->OnHit.UnsubscribeAll(this);
    m_Character->StateMachine()->OnStateChange.UnsubscribeAll(this);
}

LogicNavigator& TAILogicStateMachine::Navigator() const
{
    return m_Logic->Navigator();
}

float TAILogicStateMachine::CurrentTime() const
{
    return m_Character->GetTime().GetTime();
}

// Null without a primary target, and also when the target has no TCharacter.
TCharacter* TAILogicStateMachine::Opponent() const
{
    const SceneObject* target = m_Character->GetCombat()->GetTargets().Primary();
    return target ? target->GetComponent<TCharacter>() : nullptr;
}

// Needs a primary target, which is read without a check; shouldAttack and isAttackIncoming call it
// after they have found an opponent.
float TAILogicStateMachine::DistanceToTarget() const
{
    const SceneObject& target = *m_Character->GetCombat()->GetTargets().Primary();
    return Distance(m_Character->MyTransform()->Position(), target.GetTransform()->Position());
}

bool TAILogicStateMachine::HasRecovered() const
{
    // Despite its name the member holds the moment of the last reaction, not a duration. With a
    // threshold of 1, a reaction at 10.0 blocks attacks up to and including 11.0.
    return CurrentTime() - m_TimeSinceLastReaction > Difficulty().TimeSinceReactionThreshold;
}

void TAILogicStateMachine::initialize()
{
    // An even toss for the temperament, which shouldAttack reads.
    m_Aggression = Random::Value() > 0.5f ? eAggressionState::Conservative : eAggressionState::Aggressive;
    // Only a fighter that is enabled again in mid-decision gets these; otherwise each state finds its own way back.
    if (Current() && !IsInState(LogicUtils::Idle_State))
        addIdleTransitions();
    addAnyTransition(LogicUtils::Dodge_State, [this] { return shouldDodge(); });
    addAnyTransition(LogicUtils::Attack_State, [this] { return shouldAttack(); });
    // The states must be in the list by now, which is why the derived classes add theirs before
    // calling this.
    for (const auto& state : m_States)
        state->SetupTransitions();
}

void TAILogicStateMachine::addIdleTransitions()
{
    constexpr int Idle = LogicUtils::Idle_State;
    const auto isFree = [this] { return !isRolling() && !isAttacking(); };
    // Losing the target does not cut an attack short.
    addAnyTransition(Idle, [this] { return !m_Character->GetCombat()->GetTargets().Primary() && !isAttacking(); });
    // Any action other than moving sends the decision to idle, unless it belongs to a roll or an
    // attack.
    addAnyTransition(Idle, [this, isFree] { return !isActing(StateMachineUtils::Move_State) && isFree(); });
    // Death has no further condition, so it interrupts attacks and rolls too.
    addAnyTransition(Idle, [this] { return !m_Character->IsAlive(); });
    addAnyTransition(Idle, [this, isFree] {
        const AnimationController* animation = m_Character->GetAnimationController();
        return animation && animation->IsUsingRootMotion() && isFree();
    });
}

bool TAILogicStateMachine::isActing(int i_ActionID) const
{
    return m_Character->StateMachine()->IsInState(i_ActionID);
}

bool TAILogicStateMachine::isAttacking() const
{
    // Either the decision or the action is enough, so the answer stays true while one machine has
    // changed and the other has not.
    return IsInState(LogicUtils::Attack_State) || isActing(StateMachineUtils::Strike_State);
}

bool TAILogicStateMachine::isRolling() const
{
    return IsInState(LogicUtils::Dodge_State) || isActing(StateMachineUtils::Roll_State);
}

bool TAILogicStateMachine::isAttackIncoming() const
{
    const TCharacter* opponent = Opponent();
    const eStrikePhase phase = opponent ? opponent->StateMachine()->Phase() : eStrikePhase::None;
    // Without an opponent the phase is None, so this also returns before DistanceToTarget needs a
    // target.
    if (phase != eStrikePhase::Anticipation && phase != eStrikePhase::Strike)
        return false;

    Combat& combat = *m_Character->GetCombat();
    return isActing(StateMachineUtils::Move_State) && DistanceToTarget() < Difficulty().DodgeReactionDistance &&
           combat.GetEnergy().CanUseEnergy() &&
           CurrentTime() - combat.LastHitTime() > Difficulty().TimeSinceLastHitThreshold;
}

bool TAILogicStateMachine::shouldDodge()
{
    if (!m_Character->IsAlive() || isAttacking() || !isAttackIncoming())
        return false;
    // The dodge stamp is a moment on Time::Now, not on the character's clock that CurrentTime
    // reads.
    if (Time::Now() - m_TimeSinceLastDodge <= SecondsBetweenDodgeChecks || isRolling())
        return false;
    if (m_Character->GetCombat()->GetEnergy().CurrentEnergy() < Datas::CharacterDataEditor::Get().Roll.EnergyUse)
        return false;

    // Stamped before the roll of the dice, so a refusal also uses up the half second. Tried in
    // each of 30 frames instead, a chance of 0.3 would come up almost surely. The checks above
    // return without using up a try.
    m_TimeSinceLastDodge = Time::Now();
    return Random::Value() < Difficulty().DodgeChance;
}

bool TAILogicStateMachine::shouldAttack() const
{
    const TCharacter* opponent = Opponent();
    // The opponent is tested first because DistanceToTarget below relies on a target.
    if (!opponent || isAttacking() || !isActing(StateMachineUtils::Move_State) || !HasRecovered())
        return false;
    if (DistanceToTarget() > Difficulty().AttackDistance || CurrentTime() - LastAttackTime < SecondsBetweenAttacks)
        return false;
    if (!m_Character->GetCombat()->GetEnergy().CanUseEnergy() || !m_Character->IsAlive())
        return false;
    if (!opponent->GetPosture().IsPostureSet())
        return false;

    const TCharacterStateMachine& theirs = *opponent->StateMachine();
    // A conservative fighter waits while the opponent is reacting or striking; an aggressive one
    // attacks regardless.
    return m_Aggression == eAggressionState::Aggressive ||
           !(theirs.IsInState(StateMachineUtils::Reaction_State) || theirs.IsInState(StateMachineUtils::Strike_State));
}

// A hit restarts the recovery time and drops the current decision.
void TAILogicStateMachine::onHit()
{
    m_TimeSinceLastReaction = CurrentTime();
    ChangeState(LogicUtils::Idle_State);
}

void TAILogicStateMachine::onActionChange(StateMachines::TState* i_Previous, StateMachines::TState* i_Current)
{
    const auto isReaction = [](const StateMachines::TState* i_State) {
        return i_State && i_State->StateID() == StateMachineUtils::Reaction_State;
    };
    // Both entering and leaving a reaction set the stamp, so recovery is counted from the
    // reaction's end. A change with no previous state is ignored.
    if (i_Previous && (isReaction(i_Previous) || isReaction(i_Current)))
        m_TimeSinceLastReaction = CurrentTime();
}

void DefaultAILogicStateMachine::initialize()
{
    m_States.push_back(std::make_unique<IdleLogic>(*this));
    m_States.push_back(std::make_unique<MoveToTargetLogic>(*this));
    m_States.push_back(std::make_unique<DodgeLogic>(*this));
    m_States.push_back(std::make_unique<AttackLogic>(*this));
    TAILogicStateMachine::initialize();
}

void DummyAILogicStateMachine::initialize()
{
    // With this as its own state, the dummy still gets the shared dodge and attack transitions
    // from the base call.
    m_States.push_back(std::make_unique<DummyIdleState>(*this));
    TAILogicStateMachine::initialize();
}
}

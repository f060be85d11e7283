/*
 * Keeps the data a fighter's action works with, such as its weapon, strike, reaction and target,
 * and switches between actions. Each `To` operation stores that data before it calls
 * `ChangeState`, because the new state reads it while it is being entered. `OnStartUp` creates the
 * input buffer, so it has to run before `EnableStateMachine`, which cancels the input. Between
 * enabling and disabling, a subscription carries changes of target into the arguments.
 */
#include "fighters/states/TCharacterStateMachine.h"

#include "engine/core/data/Fields.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "fighters/settings/CharacterDataEditor.h"
#include "fighters/states/TCharacterState.h"
#include "fighters/states/TStrikeState.h"
#include "framework/settings/GameConfig.h"
#include "sequencing/runners/Runner.h"

namespace Ravix::Game::Characters
{
void TCharacterStateMachine::Describe(Fields<TCharacterStateMachine>& i_Fields)
{
    i_Fields.Add("m_CharStates", &TCharacterStateMachine::m_CharStates);
}

void TCharacterStateMachine::SetRefs()
{
    const std::vector<TCharacterState*> states = GetComponentsInChildren<TCharacterState>();
    m_CharStates.assign(states.begin(), states.end());
}

void TCharacterStateMachine::OnStartUp(TCharacter* i_Character)
{
    m_Character = i_Character;
    m_Args = Commands::Args(i_Character);
    m_Input = std::make_unique<ActionInput>(i_Character, RavixSDK::GameConfig::Instance()->Player.BufferWindow);
}

void TCharacterStateMachine::EnableStateMachine(TCharacter* i_Character)
{
    m_Character = i_Character;
    CancelInput();
    clearStrike();
    // The states need their machine before the change below: entering the move state already
    // reaches the fighter and its input through it.
    for (StateMachines::TState* state : m_CharStates)
        if (state)
            state->EnableState(*this);
    ChangeState(StateMachineUtils::Move_State);

    auto& targetChanged = m_Character->GetCombat()->GetTargets().OnChangeTarget;
    // Dropping an earlier subscription first keeps a second enable, with no disable between, from
    // handling each change twice.
    targetChanged.UnsubscribeAll(this);
    targetChanged.Subscribe(this, &TCharacterStateMachine::onChangeTarget);
}

void TCharacterStateMachine::DisableStateMachine()
{
    // The current state exits before the states are disabled, since its exit hook still works
    // through the machine.
    leaveCurrent();
    for (StateMachines::TState* state : m_CharStates)
        if (state)
            state->DisableState(*this);
    m_Character->GetCombat()->GetTargets().OnChangeTarget.UnsubscribeAll(this);
}

void TCharacterStateMachine::ChangeState(int i_ID)
{
    Commands::Runner::TopUpPools();
    TStateMachine::ChangeState(i_ID);
}

void TCharacterStateMachine::ToMove()
{
    clearStrike();
    aimAtPrimaryTarget();
    // Entering the move state can serve a waiting press at once, so the fighter may already be in
    // a strike when this returns.
    ChangeState(StateMachineUtils::Move_State);
}

void TCharacterStateMachine::ToStrike(StrikeWeapon* i_Weapon, ComboTree* i_ComboTree, int i_ComboId)
{
    // An id the tree doesn't know gives a null strike, yet the state still changes;
    // `TStrikeState::prepare` then returns false.
    const auto* item = i_ComboTree ? i_ComboTree->Get(i_ComboId) : nullptr;
    m_Weapon = i_Weapon;
    m_ComboTree = i_ComboTree;
    m_ComboId = i_ComboId;
    m_Strike = item ? item->GetStrike() : nullptr;
    aimAtPrimaryTarget();
    ChangeState(StateMachineUtils::Strike_State);
}

void TCharacterStateMachine::ToReaction(SceneObject* i_From, IReaction* i_Reaction, const ReactionInput& i_Input)
{
    clearStrike();
    // A reaction concerns whoever caused it, so the primary target is not used here.
    m_Args.ChangeTarget(i_From);
    m_ReactionAsset = i_Reaction;
    m_ReactionInput = i_Input;
    ChangeState(StateMachineUtils::Reaction_State);
}

void TCharacterStateMachine::ToRoll()
{
    // Tested first, so that a dead fighter neither loses its strike data nor pays energy.
    if (!m_Character->IsAlive())
        return;
    clearStrike();
    aimAtPrimaryTarget();
    m_Character->GetCombat()->GetEnergy().ReduceEnergy(Datas::CharacterDataEditor::Get().Roll.EnergyUse);
    ChangeState(StateMachineUtils::Roll_State);
}

bool TCharacterStateMachine::ValidateSuper() const
{
    // The meter is spent as the super starts, and the super ends on the first late frame that finds no strike: a
    // press left waiting out a reaction, a roll or a wind-up, or one with no energy to serve it, would have emptied
    // it for nothing.
    if (!m_Character->IsAlive() || !m_Character->GetCombat()->GetEnergy().CanUseEnergy())
        return false;
    // Another kind of strike action, with its own id, skips this branch and is refused by the move
    // state test below.
    if (const auto* strike = dynamic_cast<const TStrikeState*>(Current());
        strike && IsInState(StateMachineUtils::Strike_State))
        return !(m_Strike && m_Strike->IsKnockDown()) && strike->Phase() == eStrikePhase::Recovery &&
               strike->CanCancel();
    return IsInState(StateMachineUtils::Move_State);
}

eStrikePhase TCharacterStateMachine::Phase() const
{
    const auto* state = dynamic_cast<const TCharacterState*>(Current());
    return state ? state->Phase() : eStrikePhase::None;
}

void TCharacterStateMachine::clearStrike()
{
    m_Weapon = nullptr;
    m_ComboTree = nullptr;
    m_Strike = nullptr;
    ResetComboID();
}

void TCharacterStateMachine::aimAtPrimaryTarget()
{
    m_Args.ChangeTarget(m_Character->GetCombat()->GetTargets().Primary());
}

void TCharacterStateMachine::onChangeTarget(SceneObject* i_Target)
{
    // Losing the target keeps the last one in the arguments, so a running action still has someone
    // to refer to. `aimAtPrimaryTarget` has no such check and passes on whatever `Primary`
    // returns.
    if (i_Target)
        m_Args.ChangeTarget(i_Target);
}
}

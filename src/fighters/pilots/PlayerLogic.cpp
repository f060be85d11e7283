/*
 * Passes button presses on to the fighter's state machine, super and block, and picks the target
 * anew in each update. Strike, special and roll are checked against the fighter's state at the
 * press and dropped if they do not fit. A block is handed over as a charge instead, and OnUpdate()
 * has it consumed.
 */
#include "fighters/pilots/PlayerLogic.h"

#include "engine/core/data/Fields.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/targets/TargetUtils.h"
#include "fighters/kernel/input/UnitPlayerDirectionalInput.h"
#include "fighters/settings/CharacterDataEditor.h"
#include "fighters/states/TCharacterStateMachine.h"

namespace Ravix::Game::Entities::Characters::Players
{
REGISTER_TYPE(PlayerLogic);

void PlayerLogic::OnUpdate()
{
    selectTarget();
    // Runs in every update, whether or not Block() was called.
    Character()->GetCombat()->GetBlock().Input->ConsumeCharge();
}

void PlayerLogic::OnStrike()
{
    TCharacterStateMachine& actions = *Character()->StateMachine();
    if (!Character()->GetSuperHandler().InUse() && !actions.IsInState(StateMachineUtils::Roll_State))
        actions.InputExecute(eActionKey::A);
}

void PlayerLogic::OnSpecial()
{
    SuperHandler& super = Character()->GetSuperHandler();
    // The checks run from left to right, so the state machine is asked last, and only for a super
    // that is otherwise ready.
    if (!super.InUse() && Character()->GetCombat()->GetSuper().CanUseSuper() &&
        Character()->StateMachine()->ValidateSuper())
        super.StartSuper();
}

void PlayerLogic::OnRoll()
{
    TCharacterStateMachine& actions = *Character()->StateMachine();
    // Having just enough will do: at a cost of 20, an energy of 20 goes on and 19.9 does not.
    // Nothing is spent here.
    if (Character()->GetCombat()->GetEnergy().CurrentEnergy() < Datas::CharacterDataEditor::Get().Roll.EnergyUse)
        return;
    if (!actions.IsInState(StateMachineUtils::Roll_State) && !actions.IsInState(StateMachineUtils::Reaction_State))
        actions.ToRoll();
}

void PlayerLogic::Block()
{
    Character()->GetCombat()->GetBlock().Input->InputCharge(eActionKey::A);
}

Vector3 PlayerLogic::aim() const
{
    const auto* input = Kernel::UnitPlayerDirectionalInput::Of(Character());
    // InputDirection() would be zero while control is off; StickDirection() is not, so the player
    // can still aim in states that do not steer.
    const Vector3 stick = input ? input->StickDirection() : Zero;
    return IsNearZero(stick) ? Character()->MyTransform()->Forward() : stick;
}

void PlayerLogic::selectTarget()
{
    constexpr float WidestAngle = 90.0f;

    SceneObject* target = Combats::Targets::TargetUtils::EvaluateTarget(Character(), aim(), WidestAngle);
    const TCharacter* opponent = target ? target->GetComponent<TCharacter>() : nullptr;
    // An object without a character, or with a dead one, counts as no target.
    if (!opponent || opponent->IsDead())
        target = nullptr;

    // A strike keeps its target when the stick points away from everyone.
    const eStrikePhase phase = Character()->StateMachine()->Phase();
    // With no strike under way, or in a reaction, a null target clears the primary one. A target
    // that was found is taken in any phase, even in the middle of a strike.
    if (target || phase == eStrikePhase::None || phase == eStrikePhase::Reaction)
        Character()->GetCombat()->GetTargets().SetPrimary(target);
}
}

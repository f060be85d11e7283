/*
 * Links an action to its fighter and turns a buffered press into a strike. `EnableState` has to
 * store the machine first, because the fighter, its clock and its input are all reached through
 * it. A press that can be served is looked up in the combo trees of the equipped weapons and
 * handed to `ToStrike`.
 */
#include "fighters/states/TCharacterState.h"

#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "fighters/states/TCharacterStateMachine.h"

namespace Ravix::Game::Characters
{
namespace
{
bool HasStrike(const StrikeWeapon* i_Weapon, int i_ComboId)
{
    const ComboTree* tree = i_Weapon ? i_Weapon->GetComboTree() : nullptr;
    const auto* item = tree ? tree->Get(i_ComboId) : nullptr;
    return item && item->GetStrike();
}
}

void TCharacterState::EnableState(IStateMachine& i_Machine)
{
    // A machine of another type is ignored, and the stored one stays as it was.
    if (auto* machine = dynamic_cast<TCharacterStateMachine*>(&i_Machine))
        m_StateMachine = machine;
}

TCharacter* TCharacterState::Character() const
{
    return m_StateMachine->Character();
}

float TCharacterState::CurrentTime() const
{
    return Character()->GetTime().GetTime();
}

void TCharacterState::updateInput(int i_PreviousID)
{
    // Energy is checked before the press is consumed, so a press made without energy is not used
    // up here.
    if (m_StateMachine->Input().HasExecuteInQueue() && Character()->GetCombat()->GetEnergy().CanUseEnergy())
        updateExecutedInput(i_PreviousID);
}

bool TCharacterState::updateExecutedInput(int i_PreviousID)
{
    ActionInput& input = m_StateMachine->Input();
    float chargeDuration = 0.0f;
    // A press made just before the blow that stunned the fighter must not be served after it.
    if (!input.ConsumeExecute(chargeDuration) || !Character()->IsAlive())
        return false;

    Combat& combat = *Character()->GetCombat();
    // Walks the equipped set itself: the only change to it, equipping the special weapon, is followed by leaving.
    for (const auto& [hash, equipped] : combat.Equipped())
    {
        auto* weapon = dynamic_cast<StrikeWeapon*>(equipped.Asset.Get());
        if (!weapon || !weapon->GetComboTree())
            continue;
        int id = weapon->GetComboTree()->EvaluateTap(i_PreviousID, input, m_StateMachine->GetArgs());
        if (!HasStrike(weapon, id))
            continue;

        // A takedown with a primary target is played with the special weapon, which is equipped
        // only if its tree has that strike. Without a target, the same weapon's tree picks another
        // follow-up to the previous id.
        if (id == ComboTree::NODE_TAKEDOWN && combat.GetTargets().Primary())
            weapon = HasStrike(combat.SpecialWeapon(), id) ? combat.EquipSpecialWeapon() : nullptr;
        else if (id == ComboTree::NODE_TAKEDOWN)
            id = weapon->GetComboTree()->EvaluateID(i_PreviousID);
        // A takedown that finds no strike ends the search, and the remaining weapons are not
        // tried.
        if (!HasStrike(weapon, id))
            break;

        // The strike state is entered inside this call, so the calling state may already have been
        // exited when it returns.
        m_StateMachine->ToStrike(weapon, weapon->GetComboTree(), id);
        return true;
    }
    input.Cancel();
    return false;
}
}

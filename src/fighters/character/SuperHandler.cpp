/*
 * Swaps a fighter onto its special weapon and repeats the attack press for it until it leaves the
 * strike state. StartSuper begins this, OnUpdate feeds the combo, and StopSuper brings back the
 * layer and the default weapon. OnActivate has to hand over the fighter first, since StartSuper
 * returns at once without one.
 */
#include "fighters/character/SuperHandler.h"

#include "fighters/character/TCharacter.h"
#include "fighters/character/eLayer.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "fighters/states/TCharacterStateMachine.h"

namespace Ravix::Game::Characters
{
using Combats::Supers::Super;
using Enums::eLayer;

void SuperHandler::OnActivate(TCharacter* i_Character)
{
    m_Character = i_Character;
}

void SuperHandler::StartSuper()
{
    // Without these tests the super would never end, or would end by taking a corpse off its layer.
    if (!m_Character || !m_Character->IsAlive() || !m_Character->GetCombat()->SpecialWeapon())
        return;

    if (m_Character->IsPlayer())
        m_Character->GetSceneObject()->SetLayer(LayerNumber(eLayer::Invisible));
    m_Character->GetCombat()->EquipSpecialWeapon();
    m_Character->StateMachine()->ResetComboID();
    m_Character->StateMachine()->InputExecute(eActionKey::A);
    m_Character->GetCombat()->GetSuper().ReduceEnergy(Super::FullValue);
    setState(eState::InUse);
}

void SuperHandler::OnUpdate()
{
    const StrikeWeapon* weapon = InUse() ? m_Character->GetCombat()->SpecialWeapon() : nullptr;
    if (!weapon)
        return;

    TCharacterStateMachine& actions = *m_Character->StateMachine();
    // Leaving the strike state for whatever reason ends the super, so an interrupted combo also
    // gives the default weapon back.
    if (!actions.IsInState(StateMachineUtils::Strike_State))
        return StopSuper();

    const ComboTree* combo = weapon->GetComboTree();
    // With three steps, ids 0 and 1 get a press during recovery and id 2 gets none, so the combo
    // can end.
    if (combo && actions.Phase() == eStrikePhase::Recovery && actions.ComboId() < combo->ComboLength() - 1)
        actions.InputExecute(eActionKey::A);
    m_Character->GetCombat()->GetSuper().ReduceEnergy(Super::FullValue);
}

void SuperHandler::StopSuper()
{
    if (!m_Character)
        return;
    if (m_Character->IsPlayer())
        m_Character->GetSceneObject()->SetLayer(LayerNumber(eLayer::Default));
    // Cleared before the weapons change, so commands that ask InUse() meanwhile already get false.
    setState(eState::InActive);
    m_Character->GetCombat()->EquipDefaultWeapon();
}
}

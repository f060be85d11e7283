/*
 * Plays a character's combo without a player by feeding attack inputs to its state machine.
 * Opening the deck presses attack and starts loop, which presses again during recovery and
 * restarts the combo once it has ended. A deck update stops that, sets up the weapon from the new
 * cards and starts over. Loop and rebuild share one routine handle, so stopping it halts whichever
 * is running.
 */
#include "shops/preview/PreviewLogic.h"

#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "fighters/combat/weapon/WeaponBuilder.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "loadout/managers/DeckManager.h"

namespace Ravix::Game::Entities::Characters::Previews
{
using Shops::Decks::DeckManager;

REGISTER_TYPE(PreviewLogic);

namespace
{
constexpr float DelayAfterFinish = 0.7f;
constexpr float DelayBeforeStart = 0.1f;
}

void PreviewLogic::OnActivate(TCharacter* i_Character)
{
    TLogic::OnActivate(i_Character);
    DeckManager::OnDeckOpen.Subscribe(this, &PreviewLogic::onDeckOpened);
    DeckManager::OnDeckClose.Subscribe(this, &PreviewLogic::stop);
    DeckManager::OnDeckUpdate.Subscribe(this, &PreviewLogic::onDeckUpdated);
}

void PreviewLogic::OnDeactivate()
{
    DeckManager::OnDeckOpen.UnsubscribeAll(this);
    DeckManager::OnDeckClose.UnsubscribeAll(this);
    DeckManager::OnDeckUpdate.UnsubscribeAll(this);
}

void PreviewLogic::onDeckOpened()
{
    // play overwrites m_Routine, so a loop or rebuild that is still running has to be stopped
    // before it.
    stopLoop();
    play();
    Character()->GetCombat()->GetEnergy().UseUnlimitedEnergy = true;
}

void PreviewLogic::onDeckUpdated()
{
    stop();
    m_Routine = StartRoutine(rebuild());
}

void PreviewLogic::play()
{
    // The first attack comes before the loop, which would otherwise find the character outside the
    // strike state and begin with the wait that follows a finished combo.
    pressAttack();
    m_Routine = StartRoutine(loop());
}

void PreviewLogic::stop()
{
    stopLoop();
    resetToIdle();
}

void PreviewLogic::resetToIdle()
{
    // The deck can close or change before the character is loaded. Its state machine is then left
    // alone, but OnReset is raised all the same.
    if (Character()->IsLoaded())
        Character()->StateMachine()->ToMove();
    OnReset.Raise();
}

void PreviewLogic::pressAttack()
{
    Character()->StateMachine()->InputExecute(eActionKey::A);
}

Routine PreviewLogic::rebuild()
{
    // Without a default weapon there is nothing to set up, and the combo still starts again.
    if (StrikeWeapon* weapon = Character()->GetCombat()->DefaultWeapon())
        Utils::ProjectUtils::ConfigureWeapon(weapon, Utils::ProjectUtils::GetDeckCards());
    // Leaves one frame between setting up the weapon and the first attack.
    co_await NextFrame();
    play();
}

Routine PreviewLogic::loop()
{
    // Looks once a frame. In a combo of length 3, attack is pressed in the recovery of strikes 0
    // and 1 but not of 2, so the last strike runs out and the branch for a finished combo takes
    // over.
    for (;; co_await NextFrame())
    {
        const TCharacterStateMachine& machine = *Character()->StateMachine();
        if (!machine.IsInState(StateMachineUtils::Strike_State))
        {
            // A finished combo holds for 0.7 seconds, goes back to idle, and attacks again after
            // 0.1 more, so about 0.8 seconds lie between two rounds.
            co_await WaitSeconds(DelayAfterFinish);
            resetToIdle();
            co_await WaitSeconds(DelayBeforeStart);
            pressAttack();
        }
        else if (const ComboTree* combo = machine.GetComboTree();
                 combo && machine.Phase() == eStrikePhase::Recovery && machine.ComboId() < combo->ComboLength() - 1)
            pressAttack();
    }
}
}

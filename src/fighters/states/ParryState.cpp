/*
 * Runs a counter move on the machinery of TStrikeState: entering starts the clip and the other
 * fighter's reaction, each update warps both, and leaving stops the clip and announces the end.
 */
#include "fighters/states/ParryState.h"

#include "fighters/character/TCharacter.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/components/HitBoxComponent.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/events/EventManager.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(ParryState);

void ParryState::WhenEnter(IStateMachine&)
{
    if (auto* hitBoxes = Character()->RequestComponent<HitBoxComponent>())
        hitBoxes->StopTrails();
    if (!prepare())
        return;
    play(strike()->GetSpeed());
    playSyncReaction();
}

void ParryState::WhenUpdate(IStateMachine&)
{
    // The strike is tested because the state may be entered without one that can be prepared.
    if (strike() && strike()->Motion() == Combats::Strike::eMeleeMotion::MotionWarp)
        warp(true);
    // Phase() answers Reaction throughout, so only ParryPhase() can tell that the move is over.
    if (ParryPhase() == eStrikePhase::None)
        onEnterPhaseFinish();
}

void ParryState::WhenExit(IStateMachine&)
{
    stop();
    Managers::EventManager::OnCharacterParryFinished::Trigger(Character());
}
}

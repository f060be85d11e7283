/*
 * Scans for a target on each update while the fighter is able to act, and hands over to the
 * approach once there is one.
 */
#include "fighters/ai/decisions/IdleLogic.h"

#include "animation/AnimationController.h"

namespace Ravix::Game::Entities::Characters::AIs
{
void IdleLogic::SetupTransitions()
{
    addTransition(LogicUtils::MoveToTarget_State, [this] {
        // A root-motion animation holds the fighter in idle even when its action is already the
        // move state.
        const AnimationController* animation = character().GetAnimationController();
        return primaryTarget() && actions().IsInState(StateMachineUtils::Move_State) &&
               !(animation && animation->IsUsingRootMotion());
    });
}

void IdleLogic::OnUpdate()
{
    if (parameters().EnableLogic && !character().IsPaused() && character().IsAlive())
        scanForTargets(m_IsInitial);
}
}

/*
 * Allows movement while the state is active and serves presses as combo openers, on entry as well
 * as on update.
 */
#include "fighters/states/TMoveState.h"

#include "fighters/kernel/ICharacterKernel.h"

namespace Ravix::Game::Characters
{
namespace
{
constexpr int NoCombo = -1;
/// Outranks the stick and the AI.
constexpr int StopPriority = 2;
}

void TMoveState::WhenEnter(IStateMachine&)
{
    if (IUnitMotion* motion = MotionOf(Character()))
        motion->SetCanMove(true);
    // Comes last because it may start a strike, whose change of state runs `WhenExit` and forbids
    // movement again.
    updateInput(NoCombo);
}

void TMoveState::WhenUpdate(IStateMachine&)
{
    updateInput(NoCombo);
}

void TMoveState::WhenExit(IStateMachine&)
{
    if (IUnitMotion* motion = MotionOf(Character()))
    {
        motion->SetCanMove(false);
        motion->StopToDirection(StopPriority);
    }
}
}

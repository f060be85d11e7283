/*
 * Gives the decision states their shared means of acting: choosing a target, and asking the
 * fighter's motion to move or stop. A fighter without motion ignores both requests.
 */
#include "fighters/ai/decisions/TLogicState.h"

#include "fighters/combat/targets/TargetUtils.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "fighters/kernel/KernelData.h"

namespace Ravix::Game::Entities::Characters::AIs
{
namespace
{
constexpr int MovePriority = 0;
constexpr int StopPriority = 1;
}

void TLogicState::scanForTargets(bool i_IsInitial) const
{
    character().GetCombat()->GetTargets().SetPrimary(Combats::Targets::TargetUtils::Closest(&character(), i_IsInitial));
}

TCharacter* TLogicState::validateTarget(bool i_IsInitial) const
{
    scanForTargets(i_IsInitial);
    return m_StateMachine.Opponent();
}

void TLogicState::move(const Vector3& i_Direction) const
{
    // The length of the direction scales the speed: at a speed of 5, a length of 0.5 asks for 2.5.
    if (IUnitMotion* motion = MotionOf(&character()))
        motion->MoveToDirection(i_Direction * motion->GetMotionData().Speed, eSpace::World, MovePriority);
}

void TLogicState::stop() const
{
    if (IUnitMotion* motion = MotionOf(&character()))
        motion->StopToDirection(StopPriority);
}
}

#include "fighters/ai/decisions/MoveToTargetLogic.h"

#include "fighters/kernel/ICharacterKernel.h"

namespace Ravix::Game::Entities::Characters::AIs
{
void MoveToTargetLogic::OnEnter()
{
    navigator().EnableNavMesh();
    step();
}

void MoveToTargetLogic::OnUpdate()
{
    // A stunned target waits for its take-down, and may lie beyond someone whose body is in the way: whoever is nearer
    // goes first, or the approach would push at that body for good.
    const TCharacter* opponent = m_StateMachine.Opponent();
    if (character().IsAlive() && (!primaryTarget() || (opponent && !opponent->IsAlive())))
        scanForTargets(false);
    step();
}

void MoveToTargetLogic::OnExit()
{
    stop();
    navigator().DisableNavMesh();
}

void MoveToTargetLogic::step() const
{
    if (!character().IsAlive() || !m_StateMachine.HasRecovered() || !primaryTarget())
        return stop();

    const Vector3 direction = Flattened(navigator().GetMoveDirection(primaryTarget()->GetTransform()->Position()));
    if (m_StateMachine.DistanceToTarget() > parameters().AttackDistance)
        return move(direction);

    stop();
    if (IUnitDriver* driver = DriverOf(&character()); driver && !IsNearZero(direction))
        driver->SetRotation(LookRotation(direction));
}
}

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
    const TCharacter* opponent = m_StateMachine.Opponent();
    if (character().IsAlive() && (!primaryTarget() || (opponent && opponent->IsDead())))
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

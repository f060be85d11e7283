/*
 * Picks a direction once on entry, asks for a roll and steers it that way until the roll is over.
 * The nav mesh agent is off for as long as the state lasts.
 */
#include "fighters/ai/decisions/DodgeLogic.h"

#include "engine/core/math/Random.h"

namespace Ravix::Game::Entities::Characters::AIs
{
namespace
{
constexpr float WidestAngle = 75.0f;
constexpr float ShortestDuration = 0.25f;
}

void DodgeLogic::SetupTransitions()
{
    addTransition(LogicUtils::Idle_State, [this] {
        // The roll may not have begun right after entry, so the state holds for at least 0.25
        // seconds. If no roll has started by then, it gives up.
        return !actions().IsInState(StateMachineUtils::Roll_State) && currentTime() - m_EnterTime >= ShortestDuration;
    });
}

void DodgeLogic::OnEnter()
{
    m_EnterTime = currentTime();
    navigator().DisableNavMesh();
    m_RollDirection = pickDirection();
    actions().ToRoll();
}

void DodgeLogic::OnUpdate()
{
    // Not before the roll has begun: leaving the move state stops all motion, and the roll would go straight ahead.
    if (actions().IsInState(StateMachineUtils::Roll_State))
        move(m_RollDirection);
}

void DodgeLogic::OnLateUpdate()
{
    const NavMeshAgent* agent = navigator().Agent();
    // An agent on an object of its own is put back on its parent's origin. One that shares the
    // fighter's object is left alone, as this would move the fighter itself.
    if (agent && agent->GetSceneObject() != character().GetSceneObject())
        agent->GetTransform()->SetLocalPosition(Zero);
}

void DodgeLogic::OnExit()
{
    stop();
    navigator().EnableNavMesh();
}

Vector3 DodgeLogic::pickDirection() const
{
    if (!primaryTarget())
        return Zero;
    const Vector3 fromTarget = character().MyTransform()->Position() - primaryTarget()->GetTransform()->Position();
    const Vector3 away = Normalized(Flattened(fromTarget));
    // A throw of 0 gives 75 degrees to one side of straight away, 1 the same to the other side,
    // and 0.5 straight away.
    return Lerp(AngleAxis(WidestAngle, Up) * away, AngleAxis(-WidestAngle, Up) * away, Random::Value());
}
}

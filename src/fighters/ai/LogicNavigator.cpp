/*
 * Turns a destination into a walking direction and leaves the walking itself to the caller, with a
 * nav mesh agent that is bound first and serves as path finder. Without an agent the calls do
 * nothing or give zero.
 */
#include "fighters/ai/LogicNavigator.h"

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Characters
{
void LogicNavigator::Bind(TCharacter* i_Character, NavMeshAgent* i_Agent)
{
    m_Character = i_Character;
    m_Agent = i_Agent;
    m_Path.Clear();
}

Vector3 LogicNavigator::GetMoveDirection(const Vector3& i_Destination)
{
    if (!m_Agent || !m_Character)
        return Zero;
    m_Agent->CalculatePath(i_Destination, m_Path);
    // Only a complete path counts: a partial one gives zero, and so does one with fewer than two
    // corners, which has no first leg to follow.
    if (m_Path.Status() != eNavMeshPathStatus::Complete || m_Path.Corners().size() < 2)
        return Zero;
    return Normalized(m_Path.Corners()[1] - m_Agent->GetTransform()->Position());
}

void LogicNavigator::EnableNavMesh()
{
    if (!m_Agent)
        return;
    m_Agent->SetEnabled(true);
    m_Agent->SetIsStopped(false);
}

void LogicNavigator::DisableNavMesh()
{
    if (m_Agent)
        m_Agent->SetEnabled(false);
}

void LogicNavigator::ResetAgent()
{
    if (!m_Agent)
        return;
    m_Agent->SetIsStopped(true);
    m_Agent->ResetPath();
    m_Agent->SetVelocity(Zero);
}
}

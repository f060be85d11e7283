#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "fighters/character/CharacterTypes.h"

namespace Ravix::Game::Characters
{
/// Tells a pilot which way to walk to get round what is in its way.
class LogicNavigator
{
public:
    void Bind(TCharacter* i_Character, NavMeshAgent* i_Agent);
    NavMeshAgent* Agent() const { return m_Agent; }

    /// Along the first leg of the path; zero when the destination can't be reached.
    Vector3 GetMoveDirection(const Vector3& i_Destination);

    void EnableNavMesh();
    void DisableNavMesh();
    void ResetAgent();

private:
    Handle<NavMeshAgent> m_Agent;
    NavMeshPath m_Path;
    Handle<TCharacter> m_Character;
};
}

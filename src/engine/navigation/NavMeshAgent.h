#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"

/// Finds ways over the navigation surfaces from where its object stands. It never moves the object: its owner does
/// the walking, and may keep the state of that walk here.
class NavMeshAgent final : public Component
{
public:
    /// False, with an invalid path, when there is none or the agent is disabled.
    bool CalculatePath(const Vector3& i_Destination, NavMeshPath& o_Path) const;

    /// The agent's own path: the one to its latest destination.
    const NavMeshPath& Path() const { return m_Path; }
    bool SetDestination(const Vector3& i_Destination) { return CalculatePath(i_Destination, m_Path); }
    void ResetPath() { m_Path.Clear(); }

    bool IsStopped() const { return m_IsStopped; }
    void SetIsStopped(bool i_IsStopped) { m_IsStopped = i_IsStopped; }
    const Vector3& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vector3& i_Velocity) { m_Velocity = i_Velocity; }

private:
    NavMeshPath m_Path;
    bool m_IsStopped = false;
    Vector3 m_Velocity = Zero;
};

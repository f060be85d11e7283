/*
 * Keeps the enabled colliders and their bodies in one collision space. Bodies are not moved when a
 * transform changes; SyncedSpace compares version numbers and catches up just before the space is
 * used. In the contacts phase, overlapping pairs are gathered first and announced afterwards,
 * while walkers ask for nearby obstacles through a shared buffer.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/scene/Transform.h"

namespace
{
constexpr size_t ExpectedObstacles = 256;
}

PhysicsSystem::PhysicsSystem() : m_Settings(PhysicsSettings::Load())
{
    m_Obstacles.reserve(ExpectedObstacles);
}

void PhysicsSystem::Run(ePhase i_Phase)
{
    if (i_Phase != ePhase::Contacts)
        return;

    Collision::Space& space = SyncedSpace();
    for (Collider* trigger : m_Colliders)
    {
        if (!trigger->IsTrigger())
            continue;
        for (Collision::Body* body : space.Near(trigger->m_Body->GetExtent()))
        {
            Collider& other = body->Owner();
            // Two overlapping triggers find each other from both sides, so only the one with the
            // lower id reports: of 3 and 7, it is 3.
            const bool isItsTurn = !other.IsTrigger() || trigger->InstanceId() < other.InstanceId();
            if (isItsTurn && canMeet(*trigger, other) && trigger->m_Body->Overlaps(*body))
                m_Contacts.Found(*trigger, other);
        }
    }
    // Listeners run only after the loop, because they may add or remove colliders and so change
    // m_Colliders.
    m_Contacts.Announce();
}

void PhysicsSystem::Add(Collider& i_Collider)
{
    i_Collider.m_Body = m_Space.Add(i_Collider, i_Collider.WorldShape());
    // Noting the version now keeps the next sync from building the same shape again.
    i_Collider.m_PlacedVersion = i_Collider.GetTransform()->Version();
    m_Colliders.push_back(&i_Collider);
}

void PhysicsSystem::Remove(Collider& i_Collider)
{
    // The collider leaves the list before its body goes, since SyncedSpace uses the body of every
    // listed collider. Contacts end last: their listeners may query the space, which must no
    // longer hold this one.
    std::erase(m_Colliders, &i_Collider);
    i_Collider.m_Body.reset();
    m_Contacts.Drop(i_Collider);
}

Collision::Space& PhysicsSystem::SyncedSpace()
{
    for (Collider* collider : m_Colliders)
    {
        const uint32_t version = collider->GetTransform()->Version();
        const bool hasMoved = std::exchange(collider->m_PlacedVersion, version) != version;
        // The flag is exchanged on the left of the "or", so it is cleared even when the collider
        // has also moved.
        if (std::exchange(collider->m_IsReshaped, false) || hasMoved)
            collider->m_Body->SetShape(collider->WorldShape());
    }
    return m_Space;
}

std::span<const Collision::Obstacle> PhysicsSystem::ObstaclesOf(const Collider& i_Walker,
                                                                const Collision::Extent& i_Extent)
{
    m_Obstacles.clear();
    for (const Collision::Body* body : SyncedSpace().Near(i_Extent))
    {
        Collider& other = body->Owner();
        if (other.IsTrigger() || !canMeet(i_Walker, other) ||
            other.GetSceneObject()->IsWithin(i_Walker.GetSceneObject()))
            continue;
        // The two sides of a pair get opposite directions: walker 3 gets Left for 7, and walker 7
        // gets Right for 3.
        const Vector3 escape = i_Walker.InstanceId() < other.InstanceId() ? Left : Right;
        body->ForEachPiece(i_Extent, [&](const Collision::Convex& i_Piece) {
            m_Obstacles.push_back({i_Piece, &other, other.IsWalker(), escape});
        });
    }
    return m_Obstacles;
}

bool PhysicsSystem::canMeet(const Collider& i_First, const Collider& i_Second) const
{
    const SceneObject* first = i_First.GetSceneObject();
    const SceneObject* second = i_Second.GetSceneObject();
    return first != second && m_Settings.LayersMeet(first->Layer(), second->Layer());
}

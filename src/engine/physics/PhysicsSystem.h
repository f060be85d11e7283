#pragma once

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/physics/collision/Space.h"
#include "engine/physics/collision/Walk.h"
#include "engine/scene/World.h"

/// The world's enabled colliders. Only for this folder; the game asks through Physics.h.
class PhysicsSystem final : public System
{
public:
    PhysicsSystem();

    void Run(ePhase i_Phase) override;

    void Add(Collider& i_Collider);
    void Remove(Collider& i_Collider);

    const PhysicsSettings& Settings() const { return m_Settings; }
    /// With every collider where its transform is now.
    Collision::Space& SyncedSpace();
    /// What may block a controller within the extent. Valid until the next call.
    std::span<const Collision::Obstacle> ObstaclesOf(const Collider& i_Walker, const Collision::Extent& i_Extent);

private:
    bool canMeet(const Collider& i_First, const Collider& i_Second) const;

    const PhysicsSettings& m_Settings;
    Collision::Space m_Space;
    std::vector<Collider*> m_Colliders; ///< Each takes itself out when it is disabled.
    TriggerContacts m_Contacts;
    std::vector<Collision::Obstacle> m_Obstacles;
};

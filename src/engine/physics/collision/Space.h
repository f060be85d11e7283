#pragma once

#include "engine/physics/collision/Body.h"

#include <btBulletCollisionCommon.h>

#include <span>

namespace Collision
{
/// Finds bodies by place. It must outlive them.
class Space
{
public:
    struct RayHit
    {
        Body* Target = nullptr;
        Impact Where;
    };

    Space();

    std::unique_ptr<Body> Add(Collider& i_Owner, Shape i_Shape);

    /// The bodies whose extents meet this one, oldest first. Valid until the next call.
    std::span<Body* const> Near(const Extent& i_Extent);

    /// Every hit along a unit direction, nearest first. Valid until the next call.
    std::span<const RayHit> Trace(const Vector3& i_Origin, const Vector3& i_Direction, float i_Length);

private:
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher;
    /// Bodies are only ever queried, so the library keeps no list of touching pairs.
    btNullPairCache m_NoPairs;
    btDbvtBroadphase m_Broadphase;
    btCollisionWorld m_World;
    std::uint64_t m_NextOrder = 0;
    std::vector<Body*> m_Near;
    std::vector<RayHit> m_Hits;
};
}

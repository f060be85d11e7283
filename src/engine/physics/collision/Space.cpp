/*
 * Answers two questions about the bodies in a Bullet world: which have extents that meet a box,
 * and which a ray hits. Both queries empty a member vector, let Bullet call a small collector for
 * what it finds, then sort the vector and return a view of it. Add numbers the bodies as it makes
 * them, and sorting by that number keeps results independent of the order in which Bullet visits
 * its tree.
 */
#include "engine/physics/collision/Space.h"

namespace Collision
{
namespace
{
constexpr std::size_t ExpectedResults = 64;

btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 16;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return pools;
}

/// The library allocates through the same operator as the rest of the program, so that it is counted with it.
void* Allocate(size_t i_Size)
{
    return ::operator new(i_Size);
}

void Free(void* i_Memory)
{
    ::operator delete(i_Memory);
}

// The comma operator gives the call a value, so it can run as an initialiser. Bullet must not hold
// memory from before the switch, as Free would then receive blocks that Allocate never made.
[[maybe_unused]] const bool s_IsCounted = (btAlignedAllocSetCustom(Allocate, Free), true);

struct BodyCollector final : btBroadphaseAabbCallback
{
    explicit BodyCollector(std::vector<Body*>& o_Bodies) : Bodies(o_Bodies) {}

    bool process(const btBroadphaseProxy* i_Proxy) override
    {
        Bodies.push_back(&Body::Of(*static_cast<const btCollisionObject*>(i_Proxy->m_clientObject)));
        return true;
    }

    std::vector<Body*>& Bodies;
};

struct HitCollector final : btCollisionWorld::RayResultCallback
{
    explicit HitCollector(std::vector<Space::RayHit>& o_Hits) : Hits(o_Hits) {}

    /// Leaves the fraction of the ray in `Travel`.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& i_Result, bool i_IsWorldNormal) override
    {
        const btVector3 normal =
            i_IsWorldNormal ? i_Result.m_hitNormalLocal
                            : i_Result.m_collisionObject->getWorldTransform().getBasis() * i_Result.m_hitNormalLocal;
        Hits.push_back({&Body::Of(*i_Result.m_collisionObject), {i_Result.m_hitFraction, Zero, FromBullet(normal)}});
        // This stays at its initial 1, so Bullet never shortens the ray to the nearest hit and
        // goes on to report those behind it.
        return m_closestHitFraction;
    }

    std::vector<Space::RayHit>& Hits;
};
}

Space::Space()
    : m_Configuration(SmallPools()), m_Dispatcher(&m_Configuration), m_Broadphase(&m_NoPairs),
      m_World(&m_Dispatcher, &m_Broadphase, &m_Configuration)
{
    // Otherwise the broadphase would search for overlapping partners whenever a body is added or
    // moved, only for the null cache to drop them.
    m_Broadphase.m_deferedcollide = true;
    m_Near.reserve(ExpectedResults);
    m_Hits.reserve(ExpectedResults);
}

std::unique_ptr<Body> Space::Add(Collider& i_Owner, Shape i_Shape)
{
    return std::make_unique<Body>(m_World, i_Owner, m_NextOrder++, std::move(i_Shape));
}

std::span<Body* const> Space::Near(const Extent& i_Extent)
{
    m_Near.clear();
    BodyCollector collector(m_Near);
    m_Broadphase.aabbTest(ToBullet(i_Extent.Min), ToBullet(i_Extent.Max), collector);
    std::ranges::sort(m_Near, {}, &Body::Order);
    return m_Near;
}

std::span<const Space::RayHit> Space::Trace(const Vector3& i_Origin, const Vector3& i_Direction, float i_Length)
{
    m_Hits.clear();
    HitCollector collector(m_Hits);
    m_World.rayTest(ToBullet(i_Origin), ToBullet(i_Origin + i_Direction * i_Length), collector);
    for (RayHit& hit : m_Hits)
    {
        // A fraction of 0.25 on a ray 8 long becomes a travel of 2. The point is computed from the
        // scaled value, so this comes first.
        hit.Where.Travel *= i_Length;
        hit.Where.Point = i_Origin + i_Direction * hit.Where.Travel;
    }
    std::ranges::sort(m_Hits, {},
                      [](const RayHit& i_Hit) { return std::pair(i_Hit.Where.Travel, i_Hit.Target->Order()); });
    return m_Hits;
}
}

/*
 * Ties one collider's shape to a Bullet collision object. SetShape places the shape, rebuilds the
 * Bullet shape if needed, and updates the extent that broad searches use. Overlap tests involving
 * a capsule use this folder's own distance functions on the convex pieces, and the rest go to
 * Bullet. The object holds the body's address, so a body must stay where it was made.
 */
#include "engine/physics/collision/Body.h"

#include "engine/core/math/Quaternion.h"

#include <btBulletCollisionCommon.h>

namespace Collision
{
namespace
{
btTransform PoseOf(const Vector3& i_Position, const Quaternion& i_Rotation)
{
    // Bullet takes w last, unlike glm's quaternion constructor.
    return btTransform({i_Rotation.x, i_Rotation.y, i_Rotation.z, i_Rotation.w}, ToBullet(i_Position));
}

struct TriangleVisitor final : btTriangleCallback
{
    explicit TriangleVisitor(Body::PieceVisitor i_Visit) : OnTriangle(i_Visit) {}

    void processTriangle(btVector3* i_Corners, int, int) override
    {
        OnTriangle(Triangle{FromBullet(i_Corners[0]), FromBullet(i_Corners[1]), FromBullet(i_Corners[2])});
    }

    Body::PieceVisitor OnTriangle;
};

struct TouchTest final : btCollisionWorld::ContactResultCallback
{
    btScalar addSingleResult(btManifoldPoint& i_Point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // Bullet can also report points that are close but still apart, so only a distance of zero
        // or less counts.
        IsTouching |= i_Point.getDistance() <= 0.0f;
        return 0.0f;
    }

    bool IsTouching = false;
};
}

Body::Body(btCollisionWorld& i_World, Collider& i_Owner, std::uint64_t i_Order, Shape i_Shape)
    : m_World(i_World), m_Owner(i_Owner), m_Order(i_Order)
{
    m_Object.setUserPointer(this);
    SetShape(std::move(i_Shape));
}

Body::~Body()
{
    // Must happen here, while the object and its shape still exist; the members are destroyed
    // after this body runs.
    m_World.removeCollisionObject(&m_Object);
}

void Body::SetShape(Shape i_Shape)
{
    m_Shape = std::move(i_Shape);
    std::visit([this](const auto& i_Placed) { place(i_Placed); }, m_Shape);
    m_Object.setCollisionShape(m_BulletShape.get());

    btVector3 min, max;
    m_BulletShape->getAabb(m_Object.getWorldTransform(), min, max);
    m_Extent = {FromBullet(min), FromBullet(max)};
    // The handle is null until the object is in the world, so the constructor's call adds it and
    // later calls only move its bounds.
    if (m_Object.getBroadphaseHandle())
        m_World.getBroadphase()->setAabb(m_Object.getBroadphaseHandle(), min, max, m_World.getDispatcher());
    else
        m_World.addCollisionObject(&m_Object);
}

bool Body::resize(const Vector3& i_Size)
{
    constexpr float RoundingError = 1e-4f;
    // The comparison is with the size last built, so small changes add up: a growth of 0.00006 is
    // skipped, but a second one makes 0.00012 and rebuilds. The null check forces the first build
    // even for a size equal to the initial zero.
    if (m_BulletShape && Distance(m_Size, i_Size) < RoundingError)
        return false;
    m_Size = i_Size;
    return true;
}

void Body::place(const Capsule& i_Capsule)
{
    const Vector3 axis = i_Capsule.B - i_Capsule.A;
    // Bullet's capsule height is the distance between the centres of its caps, and it stands along
    // Y, hence the rotation from Up.
    if (resize({i_Capsule.Radius, Length(axis), 0.0f}))
        m_BulletShape = std::make_unique<btCapsuleShape>(m_Size.x, m_Size.y);
    m_Object.setWorldTransform(PoseOf(i_Capsule.A + axis * 0.5f, FromToRotation(Up, axis)));
}

void Body::place(const Box& i_Box)
{
    if (resize(i_Box.HalfSize))
    {
        m_BulletShape = std::make_unique<btBoxShape>(ToBullet(m_Size));
        m_BulletShape->setMargin(0.0f);
    }
    m_Object.setWorldTransform(PoseOf(i_Box.Center, glm::quat_cast(i_Box.Axes)));
}

void Body::place(const std::vector<Triangle>& i_Triangles)
{
    // The old shape refers to the old triangle mesh without owning it, so it has to go first.
    m_BulletShape.reset();
    m_Triangles = std::make_unique<btTriangleMesh>();
    for (const Triangle& triangle : i_Triangles)
    {
        // A triangle without area has no normal, and MeasureTo divides by that normal's length.
        if (!IsNearZero(triangle.AreaNormal()))
            m_Triangles->addTriangle(ToBullet(triangle.A), ToBullet(triangle.B), ToBullet(triangle.C));
    }
    if (m_Triangles->getNumTriangles() > 0)
        m_BulletShape = std::make_unique<btBvhTriangleMeshShape>(m_Triangles.get(), true);
    else
        m_BulletShape = std::make_unique<btEmptyShape>();
}

void Body::ForEachPiece(const Extent& i_Extent, PieceVisitor i_Visit) const
{
    if (const auto* capsule = std::get_if<Capsule>(&m_Shape))
    {
        i_Visit(*capsule);
    }
    else if (const auto* box = std::get_if<Box>(&m_Shape))
    {
        i_Visit(*box);
    }
    else
    {
        TriangleVisitor visitor(i_Visit);
        // The cast holds for both shapes that the mesh overload of place can make. The empty one
        // visits no triangles.
        static_cast<const btConcaveShape&>(*m_BulletShape)
            .processAllTriangles(&visitor, ToBullet(i_Extent.Min), ToBullet(i_Extent.Max));
    }
}

bool Body::Overlaps(const Capsule& i_Capsule) const
{
    bool overlaps = false;
    // The visitor cannot stop early, but after the first overlap the remaining pieces are no
    // longer measured.
    ForEachPiece(ExtentOf(i_Capsule),
                 [&](const Convex& i_Piece) { overlaps = overlaps || Measure(i_Capsule, i_Piece).Distance <= 0.0f; });
    return overlaps;
}

bool Body::Overlaps(Body& i_Other)
{
    if (const auto* capsule = std::get_if<Capsule>(&m_Shape))
        return i_Other.Overlaps(*capsule);
    if (const auto* capsule = std::get_if<Capsule>(&i_Other.m_Shape))
        return Overlaps(*capsule);

    TouchTest test;
    m_World.contactPairTest(&m_Object, &i_Other.m_Object, test);
    return test.IsTouching;
}
}

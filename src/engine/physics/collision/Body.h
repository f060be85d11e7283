#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/physics/collision/Geometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <memory>

class btCollisionWorld;
class btTriangleMesh;
class Collider;

namespace Collision
{
inline btVector3 ToBullet(const Vector3& i_Vector)
{
    return {i_Vector.x, i_Vector.y, i_Vector.z};
}

inline Vector3 FromBullet(const btVector3& i_Vector)
{
    return {i_Vector.x(), i_Vector.y(), i_Vector.z()};
}

/// One shape in a Space, for as long as it lives.
class Body
{
public:
    Body(btCollisionWorld& i_World, Collider& i_Owner, std::uint64_t i_Order, Shape i_Shape);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    static Body& Of(const btCollisionObject& i_Object) { return *static_cast<Body*>(i_Object.getUserPointer()); }

    Collider& Owner() const { return m_Owner; }
    /// Bodies added earlier have lower numbers.
    std::uint64_t Order() const { return m_Order; }
    const Extent& GetExtent() const { return m_Extent; }

    /// Moving a capsule or a box allocates nothing; a mesh's tree is built anew.
    void SetShape(Shape i_Shape);

    using PieceVisitor = FunctionRef<void(const Convex&)>;
    /// Visits the convex pieces that may reach into the extent.
    void ForEachPiece(const Extent& i_Extent, PieceVisitor i_Visit) const;
    bool Overlaps(const Capsule& i_Capsule) const;
    bool Overlaps(Body& i_Other);

private:
    void place(const Capsule& i_Capsule);
    void place(const Box& i_Box);
    void place(const std::vector<Triangle>& i_Triangles);
    /// Returns whether the library's shape must be made again for this size.
    bool resize(const Vector3& i_Size);

    btCollisionWorld& m_World;
    Collider& m_Owner;
    std::uint64_t m_Order;
    Shape m_Shape;
    Extent m_Extent;
    Vector3 m_Size = Zero;
    std::unique_ptr<btTriangleMesh> m_Triangles;
    std::unique_ptr<btCollisionShape> m_BulletShape;
    btCollisionObject m_Object;
};
}

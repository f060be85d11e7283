/*
 * Describes a sphere to the physics space as a capsule whose two ends coincide, placed and scaled
 * by the object's transform.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(SphereCollider);

void SphereCollider::Describe(Fields<SphereCollider>& i_Fields)
{
    i_Fields.Base<Collider>().Add("Center", &SphereCollider::m_Center).Add("Radius", &SphereCollider::m_Radius);
}

Collision::Shape SphereCollider::WorldShape() const
{
    const Vector3 scale = glm::abs(GetTransform()->WorldScale());
    const Vector3 center = GetTransform()->TransformPoint(m_Center);
    // Signs are dropped, so mirroring does no harm: radius 0.5 under scale (1, -3, 2) becomes 1.5.
    return Collision::Capsule{center, center, std::abs(m_Radius) * std::max({scale.x, scale.y, scale.z})};
}

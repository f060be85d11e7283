/*
 * Builds the world capsule from the local fields through the shared scaling in Collider.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(CapsuleCollider);

void CapsuleCollider::Describe(Fields<CapsuleCollider>& i_Fields)
{
    i_Fields.Base<Collider>()
        .Add("Center", &CapsuleCollider::m_Center)
        .Add("Radius", &CapsuleCollider::m_Radius)
        .Add("Height", &CapsuleCollider::m_Height);
}

Collision::Shape CapsuleCollider::WorldShape() const
{
    // The object's own up axis, so the capsule tilts with it.
    return scaledCapsule(m_Center, GetTransform()->Up(), m_Radius, m_Height);
}

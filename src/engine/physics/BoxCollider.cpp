/*
 * Builds the world box anew from the transform on each call, so it follows the object.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(BoxCollider);

void BoxCollider::Describe(Fields<BoxCollider>& i_Fields)
{
    i_Fields.Base<Collider>().Add("Center", &BoxCollider::m_Center).Add("Size", &BoxCollider::m_Size);
}

Collision::Shape BoxCollider::WorldShape() const
{
    const Transform& transform = *GetTransform();
    // The size is halved into extents, and made positive for mirrored objects: 2 scaled by -3
    // gives 3.
    return Collision::Box{transform.TransformPoint(m_Center), glm::abs(m_Size * transform.WorldScale()) * 0.5f,
                          glm::mat3_cast(transform.Rotation())};
}

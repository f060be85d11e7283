/*
 * Registers a collider with the physics system while it is enabled, and scales capsules for the
 * types that use them.
 */
#include "engine/physics/Collider.h"

#include "engine/core/data/Fields.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Transform.h"

void Collider::Describe(Fields<Collider>& i_Fields)
{
    i_Fields.Add("IsTrigger", &Collider::m_IsTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnabled()
{
    World::Get<PhysicsSystem>().Add(*this);
}

void Collider::OnDisabled()
{
    World::Get<PhysicsSystem>().Remove(*this);
}

// The caps stay round, so the wider of x and z scales the radius. At scale (2, 1, 3) a radius of
// 0.5 and a height of 2 give a radius of 1.5 and no straight part: a sphere.
Collision::Capsule Collider::scaledCapsule(const Vector3& i_Center, const Vector3& i_WorldAxis, float i_Radius,
                                           float i_Height) const
{
    const Vector3 scale = glm::abs(GetTransform()->WorldScale());
    const Vector3 center = GetTransform()->TransformPoint(i_Center);
    const float radius = std::abs(i_Radius) * std::max(scale.x, scale.z);
    const Vector3 halfAxis = i_WorldAxis * std::max(i_Height * scale.y * 0.5f - radius, 0.0f);
    return {center - halfAxis, center + halfAxis, radius};
}

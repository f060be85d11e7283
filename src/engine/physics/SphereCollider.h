#pragma once

#include "engine/physics/Collider.h"

/// A sphere that grows with the largest of its object's scales.
class SphereCollider final : public Collider
{
public:
    static void Describe(Fields<SphereCollider>& i_Fields);

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& i_Center) { reshape(m_Center, i_Center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float i_Radius) { reshape(m_Radius, i_Radius); }

    Collision::Shape WorldShape() const override;

private:
    Vector3 m_Center = Zero;
    float m_Radius = 0.5f;
};

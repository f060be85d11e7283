/*
 * Holds a capsule in its object's local space; the setters go through reshape, which notes a real
 * change of shape.
 */
#pragma once

#include "engine/physics/Collider.h"

/// A capsule along its object's y axis.
class CapsuleCollider final : public Collider
{
public:
    static void Describe(Fields<CapsuleCollider>& i_Fields);

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& i_Center) { reshape(m_Center, i_Center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float i_Radius) { reshape(m_Radius, i_Radius); }
    float Height() const { return m_Height; }
    void SetHeight(float i_Height) { reshape(m_Height, i_Height); }

    Collision::Shape WorldShape() const override;

private:
    Vector3 m_Center = Zero;
    float m_Radius = 0.5f;
    // With a radius of 0.5, a height of 2 leaves a straight part 1 long.
    float m_Height = 2.0f; ///< With both caps.
};

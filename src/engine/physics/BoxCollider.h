/*
 * Holds a box in its object's local space; the setters go through reshape, which notes a real
 * change of shape.
 */
#pragma once

#include "engine/physics/Collider.h"

/// A box along its object's axes.
class BoxCollider final : public Collider
{
public:
    static void Describe(Fields<BoxCollider>& i_Fields);

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& i_Center) { reshape(m_Center, i_Center); }
    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& i_Size) { reshape(m_Size, i_Size); }

    Collision::Shape WorldShape() const override;

private:
    Vector3 m_Center = Zero;
    // Full edge lengths, before the object's scale.
    Vector3 m_Size = One;
};

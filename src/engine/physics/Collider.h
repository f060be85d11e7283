#pragma once

#include "engine/physics/collision/Geometry.h"
#include "engine/scene/Component.h"

namespace Collision
{
class Body;
}

/// A shape that blocks controllers and is found by queries, on its object's layer. It follows its transform.
class Collider : public Component
{
public:
    static void Describe(Fields<Collider>& i_Fields);

    Collider();
    ~Collider() override;

    void OnEnabled() override;
    void OnDisabled() override;

    /// A trigger blocks nothing, and reports what enters and leaves it (see ITriggerListener).
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool i_IsTrigger) { m_IsTrigger = i_IsTrigger; }

    virtual Collision::Shape WorldShape() const = 0;
    /// True for a character controller, which is no part of the scenery.
    virtual bool IsWalker() const { return false; }

protected:
    /// Sets a field that the shape depends on.
    template <class T>
    void reshape(T& o_Field, const T& i_Value)
    {
        m_IsReshaped |= o_Field != i_Value;
        o_Field = i_Value;
    }

    /// A capsule about a local point, scaled as the object is; the height includes both caps.
    Collision::Capsule scaledCapsule(const Vector3& i_Center, const Vector3& i_WorldAxis, float i_Radius,
                                     float i_Height) const;

private:
    friend class PhysicsSystem;

    bool m_IsTrigger = false;
    bool m_IsReshaped = false;
    uint32_t m_PlacedVersion = 0;
    std::unique_ptr<Collision::Body> m_Body; ///< Only while it is enabled.
};

/// For a component on the object of a trigger, or of a collider that meets one. Contacts are looked for after each
/// fixed step. Every enter gets its exit: that comes at once when either side is disabled or destroyed.
class ITriggerListener
{
public:
    virtual void OnTriggerEnter(Collider& i_Other) = 0;
    virtual void OnTriggerExit(Collider& i_Other) = 0;

protected:
    ~ITriggerListener() = default;
};

#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/collision/Walk.h"

/// What a move ran into: `Other`, `Point` and `Normal`.
using ControllerColliderHit = Collision::WalkContact;

/// An upright capsule that moves its object only when told to, and is that object's collider. It slides along walls,
/// climbs steps and slopes, and is blocked sideways by other controllers. It keeps its skin width away from everything,
/// so its object stands exactly on the ground when the centre's height is half the height plus the skin width.
class CharacterController final : public Collider
{
public:
    static void Describe(Fields<CharacterController>& i_Fields);

    void OnEnabled() override;

    /// By this much in world space, as far as it can. It applies no gravity, and does nothing while disabled.
    void Move(const Vector3& i_Motion);

    /// These describe the latest move.
    bool IsGrounded() const { return m_Last.Footing.has_value(); }
    bool HitSide() const { return m_Last.HitSide; }
    bool HitCeiling() const { return m_Last.HitCeiling; }
    /// How far it really went, over the frame's scaled time.
    const Vector3& Velocity() const { return m_Velocity; }
    /// The colliders in it are good until the end of the frame.
    std::span<const ControllerColliderHit> Hits() const { return m_Hits; }

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& i_Center) { reshape(m_Center, i_Center); }
    float Radius() const { return m_Radius; }
    void SetRadius(float i_Radius) { reshape(m_Radius, i_Radius); }
    float Height() const { return m_Height; }
    void SetHeight(float i_Height) { reshape(m_Height, i_Height); }
    float SkinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float i_SkinWidth) { m_SkinWidth = i_SkinWidth; }
    float SlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float i_Degrees) { m_SlopeLimit = i_Degrees; }
    float StepOffset() const { return m_StepOffset; }
    void SetStepOffset(float i_StepOffset) { m_StepOffset = i_StepOffset; }

    Collision::Shape WorldShape() const override { return capsule(); }
    bool IsWalker() const override { return true; }

private:
    Collision::Capsule capsule() const { return scaledCapsule(m_Center, Up, m_Radius, m_Height); }

    Vector3 m_Center = Zero;
    float m_Radius = 0.5f;
    float m_Height = 2.0f; ///< With both caps.
    float m_SkinWidth = 0.08f;
    float m_SlopeLimit = 45.0f;
    float m_StepOffset = 0.3f;

    Collision::WalkResult m_Last;
    Vector3 m_Velocity = Zero;
    std::vector<ControllerColliderHit> m_Hits;
};

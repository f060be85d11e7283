/*
 * Moves an upright capsule through the colliders around it. Move gathers the obstacles within
 * reach, lets Collision::Walk work out the offset, and applies that to the transform. The result
 * is kept, because its footing feeds the next move.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/data/Fields.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Transform.h"

namespace
{
constexpr float MinRadius = 0.01f;
constexpr size_t ExpectedHits = 64;
}

REGISTER_TYPE(CharacterController);

void CharacterController::Describe(Fields<CharacterController>& i_Fields)
{
    i_Fields.Add("Center", &CharacterController::m_Center)
        .Add("Radius", &CharacterController::m_Radius)
        .Add("Height", &CharacterController::m_Height)
        .Add("SkinWidth", &CharacterController::m_SkinWidth)
        .Add("SlopeLimit", &CharacterController::m_SlopeLimit)
        .Add("StepOffset", &CharacterController::m_StepOffset);
}

void CharacterController::OnEnabled()
{
    Collider::OnEnabled();
    // Forgets the earlier walk, so that old footing doesn't carry over.
    m_Last = {};
    m_Velocity = Zero;
    m_Hits.clear();
    m_Hits.reserve(ExpectedHits);
}

void CharacterController::Move(const Vector3& i_Motion)
{
    // Refuses infinities and NaN, which would otherwise reach the transform.
    if (!IsActiveAndEnabled() || !std::isfinite(SqrLength(i_Motion)))
        return;

    Collision::Walker walker{capsule(), m_SlopeLimit, m_StepOffset, m_Last.Footing};
    // Widened before the obstacles are gathered, so that the search covers the skin too.
    walker.Body.Radius = std::max(walker.Body.Radius + m_SkinWidth, MinRadius);
    const auto obstacles = World::Get<PhysicsSystem>().ObstaclesOf(*this, Collision::WalkExtent(walker, i_Motion));

    m_Hits.clear();
    m_Last = Collision::Walk(walker, i_Motion, obstacles, m_Hits);
    // From the distance covered, not the one asked for.
    m_Velocity = SafeDivide(m_Last.Offset, Vector3(Time::Delta()));
    if (m_Last.Offset != Zero)
        GetTransform()->Translate(m_Last.Offset, eSpace::World);
}

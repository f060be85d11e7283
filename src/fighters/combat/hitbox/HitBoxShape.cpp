/*
 * Finds what a moving sphere or capsule touches between two frames. Start records the opening
 * pose; each Collect then turns the current pose into the previous one, takes a new one and casts
 * the volume at samples between the two. The base class owns the poses, the sampling and the list
 * of hits, while the derived shapes supply the overlap query, the contact point and the debug
 * mesh. The debug view walks the same samples during a swing, so it shows the sweep that was
 * tested.
 */
#include "fighters/combat/hitbox/HitBoxShape.h"

#include "engine/core/data/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Transform.h"
#include "framework/debug/DebugMeshDrawer.h"

REGISTER_TYPE(HitBoxShapeSphere);
REGISTER_TYPE(HitBoxShapeCapsule);

namespace DebugMeshDrawer = Ravix::Game::Utils::DebugMeshDrawer;

namespace
{
/// More colliders than this at one pose go unseen.
constexpr int MostHits = 25;

constexpr Color DEBUG_COLOR_NORMAL{1.0f, 1.0f, 0.0f, 0.1f};
constexpr Color DEBUG_COLOR_COLLECT{0.0f, 1.0f, 0.0f, 0.5f};
constexpr Color DEBUG_COLOR_PREDICTED{0.0f, 0.0f, 1.0f, 0.2f};
}

// The projection is clamped to the segment's length. From A (0, 0, 0) to B (2, 0, 0), the point
// (3, 1, 0) projects to 3, is held at 2 and so gives B.
Vector3 HitBoxUtils::OnSegment(const Vector3& i_Point, const Vector3& i_A, const Vector3& i_B)
{
    const Vector3 direction = Normalized(i_B - i_A);
    return i_A + direction * Math::Clamp(Dot(i_Point - i_A, direction), 0.0f, Distance(i_A, i_B));
}

void HitBoxShape::Start(const Transform& i_Transform)
{
    // With both poses equal, the debug view has a single sample to draw until the first Collect,
    // and nothing of an earlier swing.
    m_Previous = m_Current = poseFor(i_Transform);
    m_IsCollecting = true;
}

std::span<const HitBoxOutput> HitBoxShape::Collect(const Transform& i_Transform, LayerMask i_Layers, int i_Predictions)
{
    m_Predictions = std::max(i_Predictions, 0);
    // The sweep starts where the last one ended, which leaves no gap between frames.
    m_Previous = std::exchange(m_Current, poseFor(i_Transform));
    m_Outputs.clear();

    std::array<Collider*, MostHits> hits;
    forEachSample([&](const Pose& i_Sample) {
        // Reads just the entries that Cast filled, as the rest of the buffer is uninitialised. An
        // object with several colliders, or one met at several samples, keeps the point of its
        // first touch.
        for (const Collider* hit : std::span(hits).first(Cast(i_Sample, i_Layers, hits)))
            if (SceneObject* object = hit->GetSceneObject(); !Contains(m_Outputs, object))
                m_Outputs.push_back({object, GetPoint(*object, i_Sample)});
    });
    return m_Outputs;
}

void HitBoxShape::OnDrawDebug(const Transform& i_Transform) const
{
    // Outside a swing the stored poses are out of date, so the pose is taken from the transform
    // instead.
    if (!m_IsCollecting)
    {
        const bool isInPlay = !i_Transform.GetSceneObject()->IsTemplate();
        DebugDraw::SetColor(isInPlay ? DEBUG_COLOR_NORMAL : DEBUG_COLOR_COLLECT);
        DrawDebug(poseFor(i_Transform));
        return;
    }
    DebugDraw::SetColor(DEBUG_COLOR_PREDICTED);
    forEachSample([this](const Pose& i_Sample) { DrawDebug(i_Sample); });
    DebugDraw::SetColor(DEBUG_COLOR_COLLECT);
    DrawDebug(m_Current);
}

bool HitBoxShape::Contains(std::span<const HitBoxOutput> i_Outputs, const SceneObject* i_Object)
{
    return std::ranges::any_of(i_Outputs, [=](const HitBoxOutput& i_Each) { return i_Each.SceneObject == i_Object; });
}

HitBoxShape::Pose HitBoxShape::poseFor(const Transform& i_Transform) const
{
    return {i_Transform.TransformPoint(Position()), i_Transform.Rotation() * FromEuler(Rotation())};
}

void HitBoxShape::forEachSample(FunctionRef<void(const Pose&)> i_Visit) const
{
    Pose last;
    for (int i = 0; i <= m_Predictions; ++i)
    {
        // Four predictions give t = 0, 0.25, 0.5, 0.75 and 1, which is five samples. With none,
        // the fallback of 1 leaves just the current pose.
        const float t = Math::SafeDivide(static_cast<float>(i), static_cast<float>(m_Predictions), 1.0f);
        const Pose sample{GetPosition(t), GetRotation(t)};
        // The steps are even, so two matching samples mean that the box is at rest and further
        // casts would repeat the first. The first pass has no earlier sample to compare with.
        if (i > 0 && Approximately(sample.Position, last.Position) && Dot(sample.Rotation, last.Rotation) > 0.999999f)
            return;
        i_Visit(sample);
        last = sample;
    }
}

void HitBoxShapeSphere::Describe(Fields<HitBoxShapeSphere>& i_Fields)
{
    i_Fields.Add("m_Position", &HitBoxShapeSphere::m_Position).Add("m_Radius", &HitBoxShapeSphere::m_Radius);
}

int HitBoxShapeSphere::Cast(const Pose& i_Pose, LayerMask i_Layers, std::span<Collider*> o_Hits) const
{
    return Physics::OverlapSphere(i_Pose.Position, m_Radius, o_Hits, i_Layers);
}

void HitBoxShapeSphere::DrawDebug(const Pose& i_Pose) const
{
    constexpr int Subdivisions = 4;
    DebugMeshDrawer::Octahedron(i_Pose.Position, i_Pose.Rotation, m_Radius, Subdivisions);
}

void HitBoxShapeCapsule::Describe(Fields<HitBoxShapeCapsule>& i_Fields)
{
    i_Fields.Add("m_Position", &HitBoxShapeCapsule::m_Position)
        .Add("m_Height", &HitBoxShapeCapsule::m_Height)
        .Add("m_Radius", &HitBoxShapeCapsule::m_Radius);
}

int HitBoxShapeCapsule::Cast(const Pose& i_Pose, LayerMask i_Layers, std::span<Collider*> o_Hits) const
{
    // The query takes the centres of the caps: a height of 1 and a radius of 0.1 reach 1.2 from
    // tip to tip.
    const Vector3 half = halfAxis(i_Pose);
    return Physics::OverlapCapsule(i_Pose.Position + half, i_Pose.Position - half, m_Radius, o_Hits, i_Layers);
}

Vector3 HitBoxShapeCapsule::GetPoint(const SceneObject& i_Hit, const Pose& i_Pose) const
{
    const Vector3 half = halfAxis(i_Pose);
    return HitBoxUtils::OnSegment(i_Hit.GetTransform()->Position(), i_Pose.Position + half, i_Pose.Position - half);
}

void HitBoxShapeCapsule::DrawDebug(const Pose& i_Pose) const
{
    constexpr int Segments = 24;
    DebugMeshDrawer::Capsule(i_Pose.Position, i_Pose.Rotation, m_Radius, m_Height, Segments,
                             DebugMeshDrawer::CapsuleDirection::AxisX);
}

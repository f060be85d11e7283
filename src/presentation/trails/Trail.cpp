/*
 * Runs a ribbon through three states: Start sets it running, Stop lets a running one fade, and
 * Update retires it when its visibility reaches 0. Until then Update feeds both edges to the arc
 * in world space, builds the mesh from the arc's segments and draws it. A strike's data takes the
 * place of the trail's own quads, length and material where it has them.
 */
#include "presentation/trails/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Transform.h"
#include "framework/debug/DebugMeshDrawer.h"

namespace Ravix::Game::Helpers
{
void Trail::Describe(Fields<Trail>& i_Fields)
{
    i_Fields.Add("m_PointA", &Trail::m_PointA)
        .Add("m_PointB", &Trail::m_PointB)
        .Add("m_Quads", &Trail::m_Quads)
        .Add("m_Length", &Trail::m_Length)
        .Add("m_Material", &Trail::m_Material);
}

void Trail::OnDrawDebug(const Transform& i_Transform) const
{
    DebugDraw::SetColor(GIZMOS_EDGE_COLOR);
    Segment(m_PointA, m_PointB).DrawGizmos(i_Transform);
    for (const Vector3& edge : {m_PointA, m_PointB})
        Utils::DebugMeshDrawer::Octahedron(i_Transform.TransformPoint(edge), Identity, GIZMOS_EDGE_RADIUS, 3);
    if (m_State == State::Inactive)
        return;

    DebugDraw::SetColor(GIZMOS_TRAIL_COLOR);
    // These segments are already in world space, unlike the edges above.
    const std::span<const Segment> strip = Segments();
    for (size_t i = 0; i < strip.size(); ++i)
    {
        DebugDraw::Line(strip[i].PointA(), strip[i].PointB());
        if (i == 0)
            continue;
        DebugDraw::Line(strip[i - 1].PointA(), strip[i].PointA());
        DebugDraw::Line(strip[i - 1].PointB(), strip[i].PointB());
    }
}

void Trail::Start(const TrailData* i_Data)
{
    // The data is set first, because Quads and IsActive read it.
    m_Data = i_Data ? *i_Data : TrailData();
    m_TrailArc.Start(Quads());
    m_TrailMesh.Start(Quads());
    if (IsActive())
        m_State = State::Running;
}

void Trail::Stop()
{
    // A second Stop must not set the fade time again, or the fade would start over.
    if (m_State != State::Running)
        return;
    m_FadeTime = Time::Now();
    m_State = State::Fading;
}

void Trail::Update()
{
    if (m_State == State::Inactive)
        return;

    // Read once, so that the arc, the tint and the change of state agree.
    const float visibility = Visibility();
    m_TrailArc.Update({EdgeA(), EdgeB()}, Quads(), Length(), visibility);
    // The mesh comes after the arc, whose new output it reads through Segments.
    m_TrailMesh.Update(Segments());
    if (visibility == 0.0f)
        m_State = State::Inactive;

    if (const Handle<Material> material = GetMaterial())
    {
        // The fade goes into an override, which leaves the material's own tint as it is.
        m_PropertyBlock.SetColor(PROPERTY_COLOR, material->Tint().WithAlpha(material->Tint().a * visibility));
        Graphics::DrawMesh({.Surface = material, .Overrides = &m_PropertyBlock}, m_TrailMesh.GetMesh());
    }
}

float Trail::Visibility() const
{
    // After 0.06 of the 0.15 seconds, 0.6 is left.
    if (m_State == State::Fading)
        return Math::Clamp01(1.0f - (Time::Now() - m_FadeTime) / FADE_TIME);
    return m_State == State::Running ? 1.0f : 0.0f;
}

Vector3 Trail::toWorld(const Vector3& i_Point) const
{
    // Without a transform the point is taken as a world position.
    return m_TargetTransform ? m_TargetTransform->TransformPoint(i_Point) : i_Point;
}
}

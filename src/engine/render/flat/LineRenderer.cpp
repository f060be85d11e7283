/*
 * Builds a ribbon of quads through m_Positions, one between each two neighbouring points. Build
 * places a point in the world through pointAt and widens it to two edge corners through edgeAt;
 * neighbouring quads ask for the same two corners, so they meet at a bend.
 */
#include "engine/render/flat/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& i_Fields)
{
    i_Fields.Base<FlatRenderer>()
        .Add("m_Positions", &LineRenderer::m_Positions)
        .Add("m_UseWorldSpace", &LineRenderer::m_UseWorldSpace)
        .Add("m_Width", &LineRenderer::m_Width)
        .Add("m_LiesFlat", &LineRenderer::m_LiesFlat);
}

void LineRenderer::SetPositionCount(int i_Count)
{
    m_Positions.resize(std::max(i_Count, 0), Zero);
}

void LineRenderer::SetPosition(int i_Index, const Vector3& i_Position)
{
    if (i_Index >= 0 && i_Index < PositionCount())
        m_Positions[i_Index] = i_Position;
    else
        Log::Error("{} has no point {}", ToString(), i_Index);
}

void LineRenderer::Build(FlatMesh& o_Mesh, const View& i_View, Handle<Texture> i_Picture, const Color& i_Tint)
{
    const int last = PositionCount() - 1;
    if (last < 1)
        return;
    const Matrix4 matrix = m_UseWorldSpace ? Matrix4(1.0f) : GetTransform()->LocalToWorld();
    // When the last point lies on the first, indices wrap by last, which skips the duplicate: with
    // 5 points, -1 gives point 3 and 4 gives point 0. An open line clamps instead, so its ends
    // take their direction from one neighbour.
    const bool isClosed = SqrDistance(m_Positions.front(), m_Positions.back()) < 1e-6f;
    const auto pointAt = [&](int i_Index) {
        return TransformPoint(matrix,
                              m_Positions[isClosed ? Math::Wrap(i_Index, last) : Math::Clamp(i_Index, 0, last)]);
    };
    const auto edgeAt = [&](int i_Index, float i_Across) {
        const Vector3 point = pointAt(i_Index);
        const Vector3 normal = m_LiesFlat ? GetTransform()->Rotation() * Down : i_View.DirectionTo(point);
        // The direction spans both neighbours, so both quads at a bend get the same side.
        const Vector3 side = Normalized(Cross(normal, pointAt(i_Index + 1) - pointAt(i_Index - 1)));
        return FlatVertex{point + side * (m_Width * (i_Across - 0.5f)),
                          {static_cast<float>(i_Index) / static_cast<float>(last), i_Across},
                          i_Tint.Bytes()};
    };
    for (int i = 0; i < last; ++i)
        o_Mesh.AddQuad(i_Picture, {edgeAt(i, 0.0f), edgeAt(i, 1.0f), edgeAt(i + 1, 1.0f), edgeAt(i + 1, 0.0f)});
}

/*
 * Rebuilds a two-edged strip of segments as a triangle mesh. Start must run before Update, which
 * writes to the mesh without checking that it exists.
 */
#include "presentation/trails/TrailMesh.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Scene.h"

namespace Ravix::Game::Helpers
{
TrailMesh::~TrailMesh()
{
    Destroy(m_Mesh);
}

void TrailMesh::Start(int i_Quads)
{
    // The mesh must exist before the warm-up below, which goes through Update. For 20 quads that
    // warm-up needs 21 segments, or 42 vertices.
    if (!m_Mesh)
        m_Mesh = Mesh::Create("Trail");
    // Building the longest strip once grows the mesh's own lists too.
    if (const size_t segments = static_cast<size_t>(i_Quads) + 1; m_Vertices.capacity() < 2 * segments)
        Update(std::vector(segments, Segment::NONE));
}

void TrailMesh::Update(std::span<const Segment> i_Strip)
{
    m_Vertices.clear();
    m_Textures.clear();
    m_Triangles.clear();
    for (size_t i = 0; i < i_Strip.size(); ++i)
    {
        const int vertex = static_cast<int>(m_Vertices.size());
        // A single segment makes the divisor 0, hence the guarded division.
        const float u = Math::SafeDivide(static_cast<float>(i), static_cast<float>(i_Strip.size() - 1));
        m_Vertices.insert(m_Vertices.end(), {i_Strip[i].PointA(), i_Strip[i].PointB()});
        m_Textures.insert(m_Textures.end(), {Vector2(u, 1.0f), Vector2(u, 0.0f)});
        // Segment i owns vertices 2i and 2i + 1. Each quad also uses the next two, which the
        // following pass adds, so the last segment starts none.
        if (i + 1 < i_Strip.size())
            m_Triangles.insert(m_Triangles.end(), {vertex, vertex + 1, vertex + 3, vertex, vertex + 3, vertex + 2});
    }

    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetUVs(m_Textures);
    m_Mesh->SetTriangles(m_Triangles);
    m_Mesh->RecalculateNormals();
}
}

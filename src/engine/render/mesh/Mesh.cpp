/*
 * Holds the geometry of a mesh, keeps its boxes in step with it and hands runs of submeshes to the
 * GL buffers. Every change to the geometry invalidates those buffers. Replacing the positions also
 * measures all boxes again, whereas new triangles only drop the submesh boxes, as a single submesh
 * uses the box of the whole. Vertices have to be set before triangles, because indices are checked
 * against the positions present.
 */
#include "engine/render/mesh/Mesh.h"

#include "engine/core/Log.h"
#include "engine/scene/assets/Resources.h"

Mesh::Mesh(MeshData i_Data) : m_Data(std::move(i_Data))
{
    measure();
}

Mesh* Mesh::Create(std::string i_Name, MeshData i_Data)
{
    Mesh* mesh = Resources::Create<Mesh>(std::move(i_Data));
    mesh->SetName(std::move(i_Name));
    return mesh;
}

// The geometry is duplicated, while the materials and the lighter mesh are handles to the same
// assets. The copy has GL buffers of its own.
Mesh* Mesh::Copy() const
{
    Mesh* copy = Create(Name(), m_Data);
    copy->m_OwnMaterials = m_OwnMaterials;
    copy->SetLighter(m_Lighter, m_LighterBelow);
    return copy;
}

void Mesh::Clear()
{
    const auto clear = [](auto&... o_Lists) { (o_Lists.clear(), ...); };
    clear(m_Data.Positions, m_Data.Normals, m_Data.Colors, m_Data.UVs, m_Data.Joints, m_Data.Weights, m_Data.Indices,
          m_Data.Submeshes, m_Data.BoneNames, m_Data.BindPoses);
    measure();
}

void Mesh::SetVertices(std::span<const Vector3> i_Positions)
{
    // Fewer vertices could leave indices that point past the end, so the triangles go and must be
    // set again. With as many or more, the old indices still hold.
    if (i_Positions.size() < m_Data.Positions.size())
        SetTriangles({});
    m_Data.Positions.assign(i_Positions.begin(), i_Positions.end());
    measure();
}

void Mesh::SetNormals(std::span<const Vector3> i_Normals)
{
    m_Data.Normals.assign(i_Normals.begin(), i_Normals.end());
    m_Buffers.Invalidate();
}

void Mesh::SetUVs(std::span<const Vector2> i_UVs)
{
    m_Data.UVs.assign(i_UVs.begin(), i_UVs.end());
    m_Buffers.Invalidate();
}

void Mesh::SetTriangles(std::span<const int> i_Indices)
{
    // The cast turns a negative index into a huge one, so a single comparison rejects both -1 and
    // an index past the end.
    const auto isVertex = [this](int i_Index) { return static_cast<size_t>(i_Index) < m_Data.Positions.size(); };
    if (i_Indices.size() % 3 != 0 || !std::ranges::all_of(i_Indices, isVertex))
    {
        Log::Error("The triangles of the mesh \"{}\" don't match its vertices", Name());
        i_Indices = {};
    }
    m_Data.Indices.assign(i_Indices.begin(), i_Indices.end());
    // Even without triangles there is one submesh, of no indices.
    m_Data.Submeshes.assign(1, {0, static_cast<uint32_t>(i_Indices.size())});
    m_SubmeshBounds.clear();
    m_Buffers.Invalidate();
}

void Mesh::RecalculateNormals()
{
    const std::vector<Vector3>& positions = m_Data.Positions;
    m_Data.Normals.assign(positions.size(), Zero);
    for (size_t i = 0; i + 2 < m_Data.Indices.size(); i += 3)
    {
        const std::span corners = std::span(m_Data.Indices).subspan(i, 3);
        const Vector3& first = positions[corners[0]];
        // The length of the cross product is twice the triangle's area, so larger triangles pull
        // harder on a shared vertex: right-angled sides of 2 and 3 weigh 6, sides of 1 and 1 weigh
        // 1.
        const Vector3 scaledByArea = Cross(positions[corners[1]] - first, positions[corners[2]] - first);
        for (const uint32_t corner : corners)
            m_Data.Normals[corner] += scaledByArea;
    }
    // The sum is zero for a vertex that no triangle uses or whose triangles cancel out, and
    // normalising that would divide by zero.
    for (Vector3& normal : m_Data.Normals)
        normal = SqrLength(normal) > 0.0f ? glm::normalize(normal) : Up;
    m_Buffers.Invalidate();
}

Handle<Material> Mesh::OwnMaterial(size_t i_Submesh) const
{
    return i_Submesh < m_OwnMaterials.size() ? m_OwnMaterials[i_Submesh] : nullptr;
}

const Bounds& Mesh::SubmeshBounds(size_t i_Submesh) const
{
    return i_Submesh < m_SubmeshBounds.size() ? m_SubmeshBounds[i_Submesh] : m_Bounds;
}

size_t Mesh::Draw(size_t i_FirstSubmesh, size_t i_SubmeshCount, bool i_IsWire)
{
    const std::span<const Submesh> submeshes = m_Data.Submeshes;
    if (i_FirstSubmesh >= submeshes.size() || i_SubmeshCount == 0)
        return 0;
    const std::span run =
        submeshes.subspan(i_FirstSubmesh, std::min(i_SubmeshCount, submeshes.size() - i_FirstSubmesh));
    // Grows by each submesh that starts where the last one ended: {0, 30} and {30, 12} become {0,
    // 42}. Were the second {36, 12}, nothing would be drawn, since one call covers only an
    // unbroken range.
    Submesh whole{run.front().FirstIndex, 0};
    for (const Submesh& submesh : run)
    {
        if (submesh.FirstIndex != whole.FirstIndex + whole.IndexCount)
        {
            Log::Error("The submeshes {} to {} of the mesh \"{}\" don't follow each other", i_FirstSubmesh,
                       i_FirstSubmesh + run.size() - 1, Name());
            return 0;
        }
        whole.IndexCount += submesh.IndexCount;
    }
    m_Buffers.Draw(m_Data, whole, i_IsWire);
    return whole.IndexCount;
}

void Mesh::measure()
{
    m_Buffers.Invalidate();
    m_Bounds = {};
    for (const Vector3& position : m_Data.Positions)
        m_Bounds.Add(position);

    m_SubmeshBounds.assign(m_Data.Submeshes.size() > 1 ? m_Data.Submeshes.size() : 0, {});
    for (size_t i = 0; i < m_SubmeshBounds.size(); ++i)
    {
        const Submesh& submesh = m_Data.Submeshes[i];
        const std::span<const uint32_t> all = m_Data.Indices;
        // Start and length are both cut to the indices there are: with 100 indices, a submesh {90,
        // 30} is measured over the last 10.
        const size_t first = std::min<size_t>(submesh.FirstIndex, all.size());
        for (const uint32_t index : all.subspan(first, std::min<size_t>(submesh.IndexCount, all.size() - first)))
            if (index < m_Data.Positions.size())
                m_SubmeshBounds[i].Add(m_Data.Positions[index]);
    }

    const size_t count = m_Data.Positions.size();
    const bool isSkinned = m_Data.Joints.size() == count && m_Data.Weights.size() == count;
    m_BoneBounds.assign(isSkinned ? m_Data.BindPoses.size() : 0, {});
    // A slot without weight doesn't move the vertex, so counting it would only swell that bone's
    // box.
    for (size_t vertex = 0; vertex < count && !m_BoneBounds.empty(); ++vertex)
        for (int slot = 0; slot < 4; ++slot)
            if (const size_t bone = m_Data.Joints[vertex][slot]; m_Data.Weights[vertex][slot] > 0.0f)
                m_BoneBounds[bone].Add(TransformPoint(m_Data.BindPoses[bone], m_Data.Positions[vertex]));
}

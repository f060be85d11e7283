/*
 * Bends a mesh at rest into a pose and streams the result to GL, each once for a pose. The caller
 * fills the rows that BeginPose returns before Bend or Draw; both reuse the result until BeginPose
 * resets the flags.
 */
#include "engine/render/mesh/PosedSkin.h"

#include "engine/render/mesh/Skinning.h"

std::vector<Vector4>& PosedSkin::BeginPose()
{
    m_IsBent = m_IsSent = false;
    m_BoneRows.clear();
    return m_BoneRows;
}

void PosedSkin::Reserve(const MeshData& i_Rest, size_t i_Bones)
{
    m_BoneRows.reserve(3 * i_Bones);
    m_Positions.reserve(i_Rest.Positions.size());
    m_Normals.reserve(i_Rest.Positions.size());
}

void PosedSkin::Bend(const MeshData& i_Rest)
{
    if (m_IsBent)
        return;
    m_Positions.resize(i_Rest.Positions.size());
    m_Normals.resize(i_Rest.Normals.size() == i_Rest.Positions.size() ? i_Rest.Positions.size() : 0);
    SkinVertices(i_Rest, m_BoneRows, m_Positions, m_Normals);
    m_IsBent = true;
}

void PosedSkin::Draw(const MeshData& i_Rest, size_t i_Submesh, bool i_IsWire)
{
    if (i_Submesh >= i_Rest.Submeshes.size())
        return;
    Bend(i_Rest);
    // The submeshes share these vertices, so only the first one drawn in a pose sends them.
    if (!m_IsSent)
        m_Buffers.Stream(m_Positions, m_Normals);
    m_IsSent = true;
    m_Buffers.Draw(i_Rest, i_Rest.Submeshes[i_Submesh], i_IsWire);
}

#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/mesh/MeshData.h"

#include <span>

/// The GPU's copy of a mesh.
class MeshBuffers
{
public:
    /// Has the data sent again before the next draw.
    void Invalidate() { m_IsCurrent = m_HasEdges = false; }

    /// Draws with the program in use, as triangles or as their edges.
    void Draw(const MeshData& i_Data, const Submesh& i_Submesh, bool i_IsWire = false);
    /// Takes positions and normals from these lists from now on, in place of the data's, whose joints and weights
    /// are then left out. They are sent at once, as a stream that lasts until the next call.
    void Stream(std::span<const Vector3> i_Positions, std::span<const Vector3> i_Normals);

private:
    void upload(const MeshData& i_Data);
    void uploadEdges(const MeshData& i_Data);

    GlObject m_Layout{GlObject::eKind::VertexArray};
    GlObject m_Vertices{GlObject::eKind::Buffer};
    GlObject m_Triangles{GlObject::eKind::Buffer};
    GlObject m_Edges{GlObject::eKind::Buffer};
    GlObject m_Stream{GlObject::eKind::Buffer};
    bool m_IsCurrent = false;
    bool m_IsStreamed = false;
    bool m_HasEdges = false;
};

#pragma once

#include "engine/render/gl/MeshBuffers.h"

#include <span>

/// A skin in one pose: its bones' matrices, and the vertices that they bend. The vertices are bent only when a pass
/// draws the skin, once for each pose, and then streamed to the GPU, so that the vertex shader of a skin is that of
/// a rigid mesh.
class PosedSkin
{
public:
    /// Starts a new pose. Three rows for each bone, from the mesh's space to the world, go into the list.
    std::vector<Vector4>& BeginPose();
    std::span<const Vector4> BoneRows() const { return m_BoneRows; }

    /// Forgets what was sent to the GPU, as when the skin's mesh changes.
    void Invalidate() { m_Buffers.Invalidate(); }
    /// Makes room for a pose of this mesh by bones so many, so that the first pass that bends it allocates nothing.
    void Reserve(const MeshData& i_Rest, size_t i_Bones);

    /// Bends the resting vertices into this pose, unless that is done.
    void Bend(const MeshData& i_Rest);
    /// Draws the bent vertices with the program in use. Needs GL.
    void Draw(const MeshData& i_Rest, size_t i_Submesh, bool i_IsWire);

private:
    std::vector<Vector4> m_BoneRows;
    std::vector<Vector3> m_Positions; ///< In the world.
    std::vector<Vector3> m_Normals;
    MeshBuffers m_Buffers;
    bool m_IsBent = false;
    bool m_IsSent = false;
};

#pragma once

#include "engine/render/mesh/MeshData.h"

#include <span>

/// Bends a skin's resting vertices by its bones: each vertex by the weighted sum of its bones' matrices, given as
/// three rows for each bone (from the mesh's space to the world). Normals come out unnormalised. Either output may be
/// empty, and otherwise holds one entry for each vertex; a bone beyond the rows leaves its share out.
void SkinVertices(const MeshData& i_Rest, std::span<const Vector4> i_BoneRows, std::span<Vector3> o_Positions,
                  std::span<Vector3> o_Normals);

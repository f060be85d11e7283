#pragma once

#include "engine/render/Bounds.h"

#include <cstdint>
#include <string>
#include <vector>

/// A run of a mesh's indices that is drawn with one material.
struct Submesh
{
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

/// The geometry of a mesh. Each list of vertex attributes is either empty or as long as Positions.
struct MeshData
{
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<glm::u8vec4> Colors; ///< sRGB.
    std::vector<Vector2> UVs;        ///< (0, 0) is the texture's bottom left.
    std::vector<glm::u8vec4> Joints; ///< Places in BoneNames.
    std::vector<Vector4> Weights;

    std::vector<uint32_t> Indices; ///< Three to a triangle, clockwise when seen from outside.
    std::vector<Submesh> Submeshes;

    std::vector<std::string> BoneNames;
    std::vector<Matrix4> BindPoses; ///< For each bone, from the mesh's space to the bone's.
};

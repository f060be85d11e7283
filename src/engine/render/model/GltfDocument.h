#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/mesh/MeshData.h"

#include <map>

struct GltfNode
{
    std::string Name;
    int Parent = -1;
    std::vector<int> Children;
    Vector3 Position = Zero;
    Quaternion Rotation = Identity;
    Vector3 Scale = One;
    int Mesh = -1;
};

struct GltfMaterial
{
    std::string Name;
    Color BaseColor;
    bool IsBlended = false;
    bool IsDoubleSided = false;
};

struct GltfMesh
{
    std::string Name;           ///< Its node's, when the file gives it none.
    MeshData Data;              ///< With the bones of the skin that it is used with, if any.
    std::vector<int> Materials; ///< One for each submesh; -1 where it names none.
};

/// The keys of one property of one node.
struct GltfChannel
{
    enum class eProperty
    {
        Position,
        Rotation,
        Scale
    };

    int Node = -1;
    eProperty Property = eProperty::Position;
    bool IsStepped = false;      ///< Otherwise linear; of a spline only the keys are kept.
    std::vector<float> Times;    ///< Seconds, never falling; at least one.
    std::vector<Vector4> Values; ///< One for each time. A rotation is x, y, z, w.
};

struct GltfAnimation
{
    std::string Name;
    std::vector<GltfChannel> Channels;
    std::map<std::string, float> Extras; ///< The numbers among its extras, and the flags as 0 or 1.
};

/// A `.glb` file as plain data, already in the engine's left-handed space (x is negated) and in sRGB. Every index in
/// it is in range, and the nodes form a forest.
struct GltfDocument
{
    std::vector<GltfNode> Nodes;
    std::vector<GltfMesh> Meshes;
    std::vector<GltfMaterial> Materials;
    std::vector<GltfAnimation> Animations;

    /// For the bytes of a damaged file this gives nothing and says why; it doesn't log.
    static std::optional<GltfDocument> Read(std::string_view i_Bytes, std::string& o_Problem);
};

#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/mesh/MeshData.h"

#include <functional>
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
    int Lighter = -1;          ///< A node whose mesh is a lighter version of this one's, as the file's MSFT_lod says.
    float LighterBelow = 0.0f; ///< Of a view's height, as Mesh::LighterBelow() says.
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

/// The bytes of a file that a document names by a path relative to its own folder; nothing for one that can't be read.
using GltfNeighbour = std::function<std::optional<std::string>(std::string_view i_Name)>;

/// A `.glb` or `.gltf` file as plain data, already in the engine's left-handed space (x is negated) and in sRGB. Every
/// index in it is in range, the nodes form a forest, and every mesh is made of triangles. A file whose parts contradict
/// each other is refused, naming the part. A node's lighter version is
/// a skin with the same bones and as many submeshes as the node's, on a node of its own with no parent or children.
struct GltfDocument
{
    // A file beyond these is refused whole, before it takes much time or memory.
    static constexpr int MostNesting = 256;         ///< Of the JSON's arrays and objects, and of the nodes.
    static constexpr size_t MostNodes = 10'000;     ///< Each becomes a scene object.
    static constexpr size_t MostVertices = 1 << 20; ///< Of all meshes together.
    static constexpr size_t MostTriangles = 1 << 20;
    static constexpr size_t MostKeys = 1 << 20; ///< Of all animations together.
    /// Of the items of any other list that holds objects, such as the meshes, or all meshes' primitives together.
    static constexpr size_t MostEntries = 10'000;
    static constexpr size_t MostValues = 1 << 18; ///< Of the JSON's numbers, texts, lists and objects together.

    std::vector<GltfNode> Nodes;
    /// The nodes without a parent that are drawn, with their descendants, in the order of the nodes: those of the
    /// file's default scene, or else of its first; every one where it has no scenes.
    std::vector<int> Roots;
    std::vector<GltfMesh> Meshes;
    std::vector<GltfMaterial> Materials;
    std::vector<GltfAnimation> Animations;
    std::vector<std::string> Warnings; ///< What was left out, each said once; for the caller to log.

    /// For the bytes of a damaged file this gives nothing and says why; it doesn't log. Without a neighbour, a file
    /// that names another can't be read.
    static std::optional<GltfDocument> Read(std::string_view i_Bytes, std::string& o_Problem,
                                            const GltfNeighbour& i_Neighbour = {});
};

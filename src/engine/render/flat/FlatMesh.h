#pragma once

#include "engine/render/texture/Texture.h"

#include <cstdint>
#include <vector>

/// A corner of an unlit, blended triangle. The last three fields must agree across a triangle.
struct FlatVertex
{
    Vector3 Position = Zero;
    Vector2 UV{0.0f}; ///< (0, 0) is the texture's bottom left.
    Pixel Tint{255};

    /// The texture's alpha counts as clamp(alpha * Sharpness + Bias), which turns a distance field into a crisp edge.
    float Sharpness = 1.0f;
    float Bias = 0.0f;
    float Desaturation = 0.0f;
};

/// A run of indices that share a texture.
struct FlatBatch
{
    Handle<Texture> Picture; ///< Empty draws plain white.
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

/// Triangles drawn in order, with both sides visible. The owner keeps it between frames and does its own clipping.
struct FlatMesh
{
    std::vector<FlatVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<FlatBatch> Batches;

    /// Keeps the storage.
    void Clear();

    /// Takes the corners in order round the quad, and starts a new batch when the picture changes.
    void AddQuad(Handle<Texture> i_Picture, const FlatVertex (&i_Corners)[4]);

    /// The whole picture on a parallelogram, given by its middle and the vectors from there to its right and top edges.
    void AddPicture(Handle<Texture> i_Picture, const Vector3& i_Center, const Vector3& i_Right, const Vector3& i_Up,
                    const Color& i_Tint);
};

/*
 * Gathers quads into shared vertices and indices, split into batches by picture.
 */
#include "engine/render/flat/FlatMesh.h"

void FlatMesh::Clear()
{
    Vertices.clear();
    Indices.clear();
    Batches.clear();
}

void FlatMesh::AddQuad(Handle<Texture> i_Picture, const FlatVertex (&i_Corners)[4])
{
    // Only the latest batch is extended, which keeps the order of adding: pictures A, B, A make
    // three batches.
    if (Batches.empty() || Batches.back().Picture != i_Picture)
        Batches.push_back({i_Picture, static_cast<uint32_t>(Indices.size()), 0});
    const auto first = static_cast<uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), std::begin(i_Corners), std::end(i_Corners));
    // Two triangles share the diagonal from corner 0 to corner 2, so corners must run round the
    // edge.
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    Batches.back().IndexCount += 6;
}

void FlatMesh::AddPicture(Handle<Texture> i_Picture, const Vector3& i_Center, const Vector3& i_Right,
                          const Vector3& i_Up, const Color& i_Tint)
{
    const Pixel tint = i_Tint.Bytes();
    // The right and up vectors are half extents, so the picture is twice as long each way.
    AddQuad(i_Picture, {{i_Center - i_Right - i_Up, {0.0f, 0.0f}, tint},
                        {i_Center - i_Right + i_Up, {0.0f, 1.0f}, tint},
                        {i_Center + i_Right + i_Up, {1.0f, 1.0f}, tint},
                        {i_Center + i_Right - i_Up, {1.0f, 0.0f}, tint}});
}

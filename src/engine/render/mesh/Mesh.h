#pragma once

#include "engine/render/gl/MeshBuffers.h"
#include "engine/scene/assets/Asset.h"

#include <span>

class Material;

/// Triangles to draw: part of a model, or made while the game runs. Changing one keeps its storage, so a mesh can be
/// built again in every frame.
class Mesh : public Asset
{
public:
    /// The most bones that a skin may have.
    static constexpr size_t MostBones = 64;

    explicit Mesh(MeshData i_Data = {});

    static Mesh* Create(std::string i_Name, MeshData i_Data = {});
    /// A mesh of the caller's own, with the same geometry and materials.
    Mesh* Copy() const;

    const MeshData& Data() const { return m_Data; }
    void Clear();

    const std::vector<Vector3>& Vertices() const { return m_Data.Positions; }
    void SetVertices(std::span<const Vector3> i_Positions);
    const std::vector<Vector3>& Normals() const { return m_Data.Normals; }
    void SetNormals(std::span<const Vector3> i_Normals);
    const std::vector<Vector2>& UVs() const { return m_Data.UVs; }
    void SetUVs(std::span<const Vector2> i_UVs);

    /// Makes the mesh one submesh. Triangles that name a vertex which it lacks are an error, and leave it with none.
    void SetTriangles(std::span<const int> i_Indices);
    size_t TriangleCount() const { return m_Data.Indices.size() / 3; }
    void RecalculateNormals();

    /// Always round the present vertices.
    const Bounds& GetBounds() const { return m_Bounds; }
    /// Round the vertices that a submesh's triangles use; that of the whole mesh where it has one submesh.
    const Bounds& SubmeshBounds(size_t i_Submesh) const;
    /// For each bone, the box in its own space round the vertices that it moves.
    std::span<const Bounds> BoneBounds() const { return m_BoneBounds; }

    /// A version with fewer triangles, the same bones and as many submeshes, which a skin's renderer draws in this
    /// one's place where the ball round this mesh covers less than LighterBelow() of a view's height. None for most.
    Handle<Mesh> Lighter() const { return m_Lighter; }
    float LighterBelow() const { return m_LighterBelow; }
    void SetLighter(Handle<Mesh> i_Mesh, float i_Below)
    {
        m_Lighter = i_Mesh;
        m_LighterBelow = i_Below;
    }

    /// What the model file gives a submesh; it is used where a renderer names no material.
    Handle<Material> OwnMaterial(size_t i_Submesh) const;
    void SetOwnMaterials(std::vector<Handle<Material>> i_Materials) { m_OwnMaterials = std::move(i_Materials); }

    /// Draws a run of submeshes that lie one after the other in the indices with the program in use, and gives the
    /// number of indices drawn: none for a run that doesn't. Needs GL.
    size_t Draw(size_t i_FirstSubmesh, size_t i_SubmeshCount, bool i_IsWire);

private:
    void measure();

    MeshData m_Data;
    Bounds m_Bounds;
    std::vector<Bounds> m_SubmeshBounds; ///< Empty for a mesh of one submesh.
    std::vector<Bounds> m_BoneBounds;
    std::vector<Handle<Material>> m_OwnMaterials;
    Handle<Mesh> m_Lighter;
    float m_LighterBelow = 0.0f;
    MeshBuffers m_Buffers;
};

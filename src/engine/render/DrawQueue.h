#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/View.h"
#include "engine/render/flat/FlatMesh.h"
#include "engine/render/material/Material.h"

#include <span>

class Camera;
class Mesh;
class PosedSkin;

/// Where and how a FlatMesh is drawn.
struct FlatPlacement
{
    Matrix4 Matrix{1.0f}; ///< From the mesh's space to the world, or to screen pixels in the overlay.
    int Order = 0;        ///< Higher is drawn later. Within one order, the furthest from the eye is drawn first.
    bool IsDepthTested = true;
    eBlend Blend = eBlend::Alpha;
};

/// A submesh to be drawn, or for a rigid mesh a run of them that lie one after the other in its indices. What it
/// points to must last until the pass has been drawn.
struct MeshDraw
{
    Mesh* Geometry = nullptr;
    size_t SubmeshIndex = 0;
    size_t SubmeshCount = 1;
    const Material* Surface = nullptr;
    const PropertyBlock* Overrides = nullptr;
    Matrix4 Matrix{1.0f};
    PosedSkin* Skin = nullptr; ///< The geometry's vertices bent into the world; none for a rigid mesh.
    int Order = 0;
    bool IsWire = false;
};

/// Gathers what one pass will draw, and puts it in drawing order: solid meshes from near to far, then all that is
/// blended. Its storage is kept from pass to pass.
class DrawQueue
{
public:
    /// A run of FlatIndices().
    struct FlatDraw
    {
        FlatBatch Batch;
        bool IsDepthTested = true;
        eBlend Blend = eBlend::Alpha;
    };

    struct Entry
    {
        int Order = 0;
        float Depth = 0.0f;
        uint32_t Sequence = 0;
        bool IsFlat = false;
        uint32_t Index = 0; ///< Into FlatDraws() or MeshDraws().
    };

    /// Empties the queue for a pass. A preview has no camera.
    void Begin(const View& i_View, const Camera* i_Camera);
    /// Empties it for the pass that lies over the screen, where positions are pixels and there is no depth.
    void BeginOverlay(const Vector2& i_ScreenSize);

    const View& GetView() const { return m_View; }
    const Camera* GetCamera() const { return m_Camera; }

    /// The bounds are in world space; a mesh outside the view is dropped.
    void AddMesh(const MeshDraw& i_Draw, const Bounds& i_Bounds);

    /// Copies the triangles. Neighbours in drawing order that share a texture become one draw call.
    void AddFlat(const FlatMesh& i_Mesh, const FlatPlacement& i_Placement);

    /// An empty mesh for a source to fill and add at once, so that it needs none of its own.
    FlatMesh& Scratch();

    void Sort();
    bool IsEmpty() const { return m_Solid.empty() && m_Blended.empty(); }

    std::span<const Entry> Solid() const { return m_Solid; }
    std::span<const Entry> Blended() const { return m_Blended; }
    std::span<const MeshDraw> MeshDraws() const { return m_MeshDraws; }
    std::span<const FlatDraw> FlatDraws() const { return m_FlatDraws; }
    std::span<const FlatVertex> FlatVertices() const { return m_FlatVertices; }
    /// After Sort these lie in drawing order.
    std::span<const uint32_t> FlatIndices() const { return m_FlatIndices; }

private:
    void mergeFlatDraws();

    View m_View;
    const Camera* m_Camera = nullptr;
    bool m_IsOverlay = false;
    std::vector<Entry> m_Solid;
    std::vector<Entry> m_Blended;
    std::vector<MeshDraw> m_MeshDraws;
    std::vector<FlatDraw> m_FlatDraws;
    std::vector<FlatVertex> m_FlatVertices;
    std::vector<uint32_t> m_FlatIndices;
    std::vector<uint32_t> m_UnsortedIndices;
    FlatMesh m_Scratch;
};

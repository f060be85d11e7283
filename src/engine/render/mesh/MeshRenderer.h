#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"

class Material;
class Mesh;
struct MeshDraw;

/// Shows a mesh at its object's place.
class MeshRenderer : public Renderer
{
public:
    static void Describe(Fields<MeshRenderer>& i_Fields);

    Handle<Mesh> SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Handle<Mesh> i_Mesh) { m_Mesh = i_Mesh; }

    /// Appends where each vertex is now.
    virtual void AppendWorldVertices(std::vector<Vector3>& o_Points);

protected:
    void AddTo(DrawQueue& o_Queue) override;
    /// Adds each submesh of the draw's geometry (by default the shared mesh), placed as the draw says, within the
    /// bounds given.
    void AddSubmeshes(DrawQueue& o_Queue, MeshDraw i_Draw, const Bounds& i_Bounds);

private:
    /// Leaves out the submeshes that the view misses, and joins neighbours in the indices that share a material into
    /// one draw. For rigid meshes, whose submeshes' bounds hold.
    void addSeenSubmeshes(DrawQueue& o_Queue, MeshDraw i_Draw);
    /// Gives the draw its geometry, unless it has one, and the renderer's properties and order.
    void prepare(MeshDraw& io_Draw);
    /// The renderer's material for the submesh, or else the mesh's own; null for none.
    const Material* surfaceOf(const Mesh& i_Mesh, size_t i_Submesh) const;

    Handle<Mesh> m_Mesh;
};

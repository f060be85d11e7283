#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"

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
    /// Adds each submesh, placed as the draw says.
    void AddSubmeshes(DrawQueue& o_Queue, MeshDraw i_Draw, const Bounds& i_Bounds);

private:
    Handle<Mesh> m_Mesh;
};

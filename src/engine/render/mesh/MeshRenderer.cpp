/*
 * Turns a mesh at its object's place into draws in the queue. A mesh of several submeshes is
 * tested against the view and joined into runs by addSeenSubmeshes; otherwise AddSubmeshes adds it
 * under the box of the whole mesh. Both call prepare first, because the geometry, properties and
 * order have to be in the draw before it is added.
 */
#include "engine/render/mesh/MeshRenderer.h"

#include "engine/core/data/Fields.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& i_Fields)
{
    i_Fields.Base<Renderer>().Add("m_Mesh", &MeshRenderer::m_Mesh);
}

void MeshRenderer::AppendWorldVertices(std::vector<Vector3>& o_Points)
{
    if (m_Mesh)
        for (const Vector3& position : m_Mesh->Vertices())
            o_Points.push_back(TransformPoint(GetTransform()->LocalToWorld(), position));
}

void MeshRenderer::AddTo(DrawQueue& o_Queue)
{
    if (!m_Mesh)
        return;
    const Matrix4 matrix = GetTransform()->LocalToWorld();
    if (m_Mesh->Data().Submeshes.size() > 1)
        addSeenSubmeshes(o_Queue, {.Matrix = matrix});
    else
        AddSubmeshes(o_Queue, {.Matrix = matrix}, m_Mesh->GetBounds().Transformed(matrix));
}

void MeshRenderer::AddSubmeshes(DrawQueue& o_Queue, MeshDraw i_Draw, const Bounds& i_Bounds)
{
    prepare(i_Draw);
    for (size_t i = 0; i < i_Draw.Geometry->Data().Submeshes.size(); ++i)
    {
        i_Draw.SubmeshIndex = i;
        i_Draw.Surface = surfaceOf(*i_Draw.Geometry, i);
        if (i_Draw.Surface)
            o_Queue.AddMesh(i_Draw, i_Bounds);
    }
}

void MeshRenderer::prepare(MeshDraw& io_Draw)
{
    if (!io_Draw.Geometry)
        io_Draw.Geometry = m_Mesh;
    io_Draw.Overrides = &Properties();
    io_Draw.Order = SortingOrder();
}

const Material* MeshRenderer::surfaceOf(const Mesh& i_Mesh, size_t i_Submesh) const
{
    const std::vector<Handle<Material>>& materials = SharedMaterials();
    // A list of materials that is too short and an empty place in it both fall back to the mesh's
    // own.
    return i_Submesh < materials.size() && materials[i_Submesh] ? materials[i_Submesh] : i_Mesh.OwnMaterial(i_Submesh);
}

void MeshRenderer::addSeenSubmeshes(DrawQueue& o_Queue, MeshDraw i_Draw)
{
    prepare(i_Draw);
    const std::vector<Submesh>& submeshes = m_Mesh->Data().Submeshes;
    const Matrix4& viewProjection = o_Queue.GetView().ViewProjection;

    Bounds runBounds;
    // Ends the open run and adds it if it holds anything, so calling it with no run open does no
    // harm.
    const auto flush = [&] {
        if (i_Draw.Surface && i_Draw.SubmeshCount > 0)
            o_Queue.AddMesh(i_Draw, runBounds);
        i_Draw.SubmeshCount = 0;
        runBounds = {};
    };
    i_Draw.SubmeshCount = 0;
    for (size_t i = 0; i < submeshes.size(); ++i)
    {
        const Material* surface = surfaceOf(*m_Mesh, i);
        const Bounds bounds = m_Mesh->SubmeshBounds(i).Transformed(i_Draw.Matrix);
        // A submesh left out also ends the run, as a draw can't skip over indices in its middle.
        if (!surface || !bounds.MayBeSeen(viewProjection))
        {
            flush();
            continue;
        }
        // Submeshes {0, 30} and {30, 12} of one material become a draw with a SubmeshCount of 2.
        // This reads the run's last submesh, so it may be asked only while a run is open; the
        // check for 0 before it sees to that.
        const auto follows = [&] {
            const Submesh& last = submeshes[i_Draw.SubmeshIndex + i_Draw.SubmeshCount - 1];
            return surface == i_Draw.Surface && submeshes[i].FirstIndex == last.FirstIndex + last.IndexCount;
        };
        if (i_Draw.SubmeshCount == 0 || !follows())
        {
            flush();
            i_Draw.SubmeshIndex = i;
            i_Draw.Surface = surface;
        }
        ++i_Draw.SubmeshCount;
        runBounds.Add(bounds);
    }
    // The last run has no successor to end it.
    flush();
}

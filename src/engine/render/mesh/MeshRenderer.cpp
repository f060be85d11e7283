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
    const Matrix4 matrix = GetTransform()->LocalToWorld();
    if (m_Mesh)
        AddSubmeshes(o_Queue, {.Matrix = matrix}, m_Mesh->GetBounds().Transformed(matrix));
}

void MeshRenderer::AddSubmeshes(DrawQueue& o_Queue, MeshDraw i_Draw, const Bounds& i_Bounds)
{
    i_Draw.Geometry = m_Mesh;
    i_Draw.Overrides = &Properties();
    i_Draw.Order = SortingOrder();
    const std::vector<Handle<Material>>& materials = SharedMaterials();
    for (size_t i = 0; i < m_Mesh->Data().Submeshes.size(); ++i)
    {
        i_Draw.SubmeshIndex = i;
        i_Draw.Surface = i < materials.size() && materials[i] ? materials[i] : m_Mesh->OwnMaterial(i);
        if (i_Draw.Surface)
            o_Queue.AddMesh(i_Draw, i_Bounds);
    }
}

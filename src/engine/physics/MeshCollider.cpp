/*
 * Turns a mesh into world-space triangles for the physics space. The mesh comes from the
 * collider's own handle or, when that is empty, from the renderer on the same object; building the
 * shape and validating both ask GetMesh, so they agree on the source. With no mesh at all, the
 * shape is an empty triangle list.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(MeshCollider);

void MeshCollider::Describe(Fields<MeshCollider>& i_Fields)
{
    i_Fields.Base<Collider>().Add("Mesh", &MeshCollider::m_Mesh);
}

Mesh* MeshCollider::GetMesh() const
{
    const auto* shown = m_Mesh ? nullptr : GetComponent<MeshRenderer>();
    return shown ? shown->SharedMesh() : m_Mesh;
}

void MeshCollider::SetMesh(Mesh* i_Mesh)
{
    reshape(m_Mesh, Handle<Mesh>(i_Mesh));
}

Collision::Shape MeshCollider::WorldShape() const
{
    std::vector<Collision::Triangle> triangles;
    if (const Mesh* mesh = GetMesh())
    {
        const MeshData& data = mesh->Data();
        const auto corner = [&](size_t i_Index) {
            return GetTransform()->TransformPoint(data.Positions[data.Indices[i_Index]]);
        };
        // Leftover indices are dropped: seven of them give the triangles at 0 and 3. Adding to i,
        // not subtracting from the size, keeps an empty list from wrapping around.
        for (size_t i = 0; i + 2 < data.Indices.size(); i += 3)
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    }
    return triangles;
}

void MeshCollider::OnValidate()
{
    if (!GetMesh())
        Log::Error("{}: the mesh collider has no mesh", GetSceneObject()->Path());
}

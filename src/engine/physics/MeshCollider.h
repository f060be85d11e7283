#pragma once

#include "engine/physics/Collider.h"

class Mesh;

/// The triangles of a mesh, for scenery that stays put: moving it is costly. It is hollow, and solid from both sides.
class MeshCollider final : public Collider
{
public:
    static void Describe(Fields<MeshCollider>& i_Fields);

    /// With none set, it takes the mesh that its object shows.
    Mesh* GetMesh() const;
    void SetMesh(Mesh* i_Mesh);

    Collision::Shape WorldShape() const override;
    void OnValidate() override;

private:
    Handle<Mesh> m_Mesh;
};

#pragma once

#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/mesh/PosedSkin.h"

/// Shows a mesh bent by bones. They are matched to the mesh's by name, so any mesh made for the skeleton fits.
class SkinnedMeshRenderer : public MeshRenderer
{
public:
    static void Describe(Fields<SkinnedMeshRenderer>& i_Fields);

    /// Where a bone that isn't listed is looked for; without one, below the object's parent.
    Handle<Transform> RootBone() const { return m_RootBone; }
    void SetRootBone(Handle<Transform> i_Bone);

    const std::vector<Handle<Transform>>& Bones() const { return m_Bones; }
    void SetBones(std::vector<Handle<Transform>> i_Bones);

    void AppendWorldVertices(std::vector<Vector3>& o_Points) override;

protected:
    void AddTo(DrawQueue& o_Queue) override;

private:
    bool hasSkin() const;
    void bind();
    Transform* findBone(const std::string& i_Name) const;
    /// Fills the bone rows, and gives the box round the posed mesh.
    Bounds pose();

    Handle<Transform> m_RootBone;
    std::vector<Handle<Transform>> m_Bones;

    Handle<Mesh> m_BoundMesh;
    std::vector<Handle<Transform>> m_BoundBones; ///< In the order of the bound mesh's.
    PosedSkin m_Skin;
};

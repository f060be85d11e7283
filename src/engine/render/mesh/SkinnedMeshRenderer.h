#pragma once

#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/mesh/PosedSkin.h"

struct View;

/// Shows a mesh bent by bones. They are matched to the mesh's by name, so any mesh made for the skeleton fits. In a
/// pass whose view it is small in, it draws the mesh's lighter version, bent by the same bones; whatever else reads
/// the mesh gets the full one.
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
    /// How much of the view's height the ball round the mesh at rest covers where the skin now is: its size on the
    /// screen, which its pose doesn't change, so that a blow or a fall doesn't swap the meshes.
    float screenShare(const View& i_View, const Bounds& i_Posed) const;
    void bind();
    Transform* findBone(const std::string& i_Name) const;
    /// Fills the bone rows, and gives the box round the posed mesh.
    Bounds pose();

    Handle<Transform> m_RootBone;
    std::vector<Handle<Transform>> m_Bones;

    Handle<Mesh> m_BoundMesh;
    std::vector<Handle<Transform>> m_BoundBones; ///< In the order of the bound mesh's.
    PosedSkin m_Skin;
    PosedSkin m_LighterSkin;  ///< The lighter mesh in the same pose, bent only in a pass that draws it.
    bool m_IsLighter = false; ///< In the latest pass.
};

/*
 * Turns the bones' transforms into world-space rows and queues the mesh to be bent by them. AddTo
 * and AppendWorldVertices both go through pose(), which binds the bones anew if the mesh has
 * changed and then refills the rows of m_Skin; the lighter skin gets a copy of those rows. A mesh
 * without bone bounds takes the rigid path of MeshRenderer instead.
 */
#include "engine/render/mesh/SkinnedMeshRenderer.h"

#include "engine/core/data/Fields.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/Skinning.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& i_Fields)
{
    i_Fields.Base<MeshRenderer>()
        .Add("m_RootBone", &SkinnedMeshRenderer::m_RootBone)
        .Add("m_Bones", &SkinnedMeshRenderer::m_Bones);
}

void SkinnedMeshRenderer::SetRootBone(Handle<Transform> i_Bone)
{
    m_RootBone = i_Bone;
    // Makes the next pose() see another mesh than the bound one, so that it looks the bones up
    // again.
    m_BoundMesh = nullptr;
}

void SkinnedMeshRenderer::SetBones(std::vector<Handle<Transform>> i_Bones)
{
    m_Bones = std::move(i_Bones);
    m_BoundMesh = nullptr;
}

void SkinnedMeshRenderer::AppendWorldVertices(std::vector<Vector3>& o_Points)
{
    if (!hasSkin())
        return MeshRenderer::AppendWorldVertices(o_Points);
    pose();
    const MeshData& data = SharedMesh()->Data();
    const size_t first = o_Points.size();
    // Points already in the list stay: with 10 there and 4 vertices in the mesh, entries 10 to 13
    // are written.
    o_Points.resize(first + data.Positions.size(), Zero);
    SkinVertices(data, m_Skin.BoneRows(), std::span(o_Points).subspan(first), {});
}

void SkinnedMeshRenderer::AddTo(DrawQueue& o_Queue)
{
    if (!hasSkin())
        return MeshRenderer::AddTo(o_Queue);
    const Bounds bounds = pose();
    Mesh* lighter = SharedMesh()->Lighter();
    // A lighter mesh of other bones would bend by rows that it doesn't have. Once lighter, a skin grows a little past
    // the share before it takes its full mesh again, so that a shake of the view doesn't swap them back and forth.
    constexpr float Hysteresis = 1.1f;
    // With a LighterBelow of 0.2, a full skin turns lighter under 0.2, and a lighter one stays so
    // until 0.22.
    const float below = SharedMesh()->LighterBelow() * (m_IsLighter ? Hysteresis : 1.0f);
    m_IsLighter = lighter && lighter->Data().BoneNames.size() == m_BoundBones.size() &&
                  screenShare(o_Queue.GetView(), bounds) < below;
    if (m_IsLighter)
    {
        m_LighterSkin.BeginPose().assign(m_Skin.BoneRows().begin(), m_Skin.BoneRows().end());
        AddSubmeshes(o_Queue, {.Geometry = lighter, .Matrix = GetTransform()->LocalToWorld(), .Skin = &m_LighterSkin},
                     bounds);
    }
    else
        AddSubmeshes(o_Queue, {.Matrix = GetTransform()->LocalToWorld(), .Skin = &m_Skin}, bounds);
}

float SkinnedMeshRenderer::screenShare(const View& i_View, const Bounds& i_Posed) const
{
    const Matrix4 toWorld = GetTransform()->LocalToWorld();
    // The longest axis counts, so that an uneven scale doesn't make the ball too small.
    const float scale = std::max(
        {glm::length(Vector3(toWorld[0])), glm::length(Vector3(toWorld[1])), glm::length(Vector3(toWorld[2]))});
    return i_View.HeightShare(i_Posed.Center(), glm::length(SharedMesh()->GetBounds().Size()) * 0.5f * scale);
}

bool SkinnedMeshRenderer::hasSkin() const
{
    return SharedMesh() && !SharedMesh()->BoneBounds().empty();
}

// Needs a shared mesh, which callers make sure of by hasSkin(). A bone that isn't found keeps its
// place as a null handle, so that index i still fits BindPoses[i].
void SkinnedMeshRenderer::bind()
{
    m_BoundMesh = SharedMesh();
    m_Skin.Invalidate();
    m_LighterSkin.Invalidate();
    m_BoundBones.clear();
    for (const std::string& name : m_BoundMesh->Data().BoneNames)
        m_BoundBones.emplace_back(findBone(name));
    // A skin that turns lighter or full again in a quiet frame then allocates nothing.
    m_Skin.Reserve(m_BoundMesh->Data(), m_BoundBones.size());
    if (const Mesh* lighter = m_BoundMesh->Lighter())
        m_LighterSkin.Reserve(lighter->Data(), m_BoundBones.size());
}

// The listed bones win over the hierarchy, and the first of a name wins among them. The search
// below the top takes in the top itself.
Transform* SkinnedMeshRenderer::findBone(const std::string& i_Name) const
{
    for (const Handle<Transform>& bone : m_Bones)
        if (bone && bone->Name() == i_Name)
            return bone;
    const SceneObject* top = m_RootBone ? m_RootBone->GetSceneObject() : GetSceneObject()->Parent();
    const SceneObject* bone = !top || top->Name() == i_Name ? top : top->FindDescendant(i_Name);
    return bone ? bone->GetTransform() : nullptr;
}

Bounds SkinnedMeshRenderer::pose()
{
    if (m_BoundMesh != SharedMesh())
        bind();
    Bounds bounds;
    std::vector<Vector4>& rows = m_Skin.BeginPose();
    for (size_t i = 0; i < m_BoundBones.size(); ++i)
    {
        // A missing bone leaves its part of the mesh at rest.
        const Matrix4& bindPose = m_BoundMesh->Data().BindPoses[i];
        // The inverse cancels the bind pose in the product below, which leaves the renderer's own
        // matrix.
        const Matrix4 boneToWorld =
            m_BoundBones[i] ? m_BoundBones[i]->LocalToWorld() : GetTransform()->LocalToWorld() * glm::inverse(bindPose);
        // glm stores columns, so the transposed matrix gives rows by index; the fourth, 0 0 0 1,
        // isn't kept.
        const Matrix4 toWorld = glm::transpose(boneToWorld * bindPose);
        rows.insert(rows.end(), {toWorld[0], toWorld[1], toWorld[2]});
        bounds.Add(m_BoundMesh->BoneBounds()[i].Transformed(boneToWorld));
    }
    return bounds;
}

/*
 * Hands the root bone and bone list of another skinned mesh to the one on this object.
 */
#include "framework/helpers/Reskinner.h"

#include "engine/core/data/Fields.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(Reskinner);

void Reskinner::Describe(Fields<Reskinner>& i_Fields)
{
    i_Fields.Add("m_RefSkin", &Reskinner::m_RefSkin);
}

void Reskinner::Setup(SkinnedMeshRenderer* i_RefSkin)
{
    // Stored even when the check below returns early and leaves the bones as they were.
    m_RefSkin = i_RefSkin;
    auto* own = GetComponent<SkinnedMeshRenderer>();
    if (!own || !m_RefSkin)
        return;
    own->SetRootBone(m_RefSkin->RootBone());
    own->SetBones(m_RefSkin->Bones());
}
}

/*
 * Dresses a model by handing its renderer a skin's mesh and materials, and switches the gauntlet's
 * whole scene object on or off.
 */
#include "loadout/configs/SkinModel.h"

#include "engine/core/data/Fields.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "loadout/configs/SkinConfig.h"

namespace Ravix::Game::Skins
{
REGISTER_TYPE(SkinModel);

void SkinModel::Describe(Fields<SkinModel>& i_Fields)
{
    i_Fields.Add("m_Renderer", &SkinModel::m_Renderer).Add("m_Gauntlet", &SkinModel::m_Gauntlet);
}

void SkinModel::UpdateSkin(const SkinRenderData& i_RenderData)
{
    // Without a renderer there is nothing to dress, and the call does nothing.
    if (!m_Renderer)
        return;
    m_Renderer->SetSharedMesh(i_RenderData.Mesh);
    m_Renderer->SetSharedMaterials(i_RenderData.GetMaterials());
}

void SkinModel::EnableGauntlet(bool i_Visibility)
{
    if (m_Gauntlet)
        m_Gauntlet->GetSceneObject()->SetActive(i_Visibility);
}
}

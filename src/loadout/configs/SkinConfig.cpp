/*
 * Names the fields of a skin's configuration and its nested parts, and picks the materials for its
 * body.
 */
#include "loadout/configs/SkinConfig.h"

#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/texture/Sprite.h"
#include "framework/settings/GameConfig.h"
#include "loadout/configs/SkinVariableEditor.h"

namespace Ravix::Game::Skins
{
void SkinRenderData::Describe(Fields<SkinRenderData>& i_Fields)
{
    i_Fields.Add("Mesh", &SkinRenderData::Mesh)
        .Add("m_UseDefault", &SkinRenderData::m_UseDefault)
        .Add("m_Materials", &SkinRenderData::m_Materials);
}

// m_UseDefault starts out true, so a skin's own list counts only once that is off. The result
// refers to a list that the settings or this object own, and mustn't outlive it.
const std::vector<Handle<Material>>& SkinRenderData::GetMaterials() const
{
    return m_UseDefault ? RavixSDK::GameConfig::Instance()->GamePlay.Skins->DefaultMaterial() : m_Materials;
}

void SkinUIVisual::Describe(Fields<SkinUIVisual>& i_Fields)
{
    i_Fields.Add("LeaderboardIcon", &SkinUIVisual::LeaderboardIcon);
}

void SkinConfig::Describe(Fields<SkinConfig>& i_Fields)
{
    i_Fields.Add("Stats", &SkinConfig::Stats)
        .Add("RenderData", &SkinConfig::RenderData)
        .Add("Visuals", &SkinConfig::Visuals);
}
}

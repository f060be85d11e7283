/*
 * Links a skin in the shop to its configuration by name and checks its mesh.
 */
#include "loadout/items/SkinItemData.h"

#include "framework/settings/GameConfig.h"
#include "loadout/configs/SkinVariableEditor.h"
#include "loadout/managers/SkinShopManager.h"

namespace Ravix::Game::Shops::Skins
{
bool SkinItemData::IsSelected() const
{
    const SkinItemData* selected = SkinShopManager::Instance()->SelectedSkin();
    // Compared by index, not by address; while nothing is selected, no skin counts as selected.
    return selected && selected->Index == Index;
}

void SkinItemData::Validate() const
{
    TItemData::Validate();
    // The mesh is read only when there is a configuration to hold it.
    if (require(GetConfig(), "configuration"))
        require(GetConfig()->RenderData.Mesh, "mesh");
}

Game::Skins::SkinConfig* SkinItemData::GetConfig() const
{
    return RavixSDK::GameConfig::Instance()->GamePlay.Skins->GetConfig(Name);
}
}

/*
 * Joins a shop tile's button, badge and modules. SetRefs collects the modules below the tile,
 * OnEnabled routes a press to the subclass's onPressed, and updateModules offers one item to each
 * module, which decides for itself whether to show.
 */
#include "shops/tiles/TShopTile.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/buttons/BasicButton.h"
#include "shops/tiles/TShopItemModule.h"

namespace Ravix::Game::Shops
{
void TShopTile::Describe(Fields<TShopTile>& i_Fields)
{
    i_Fields.Add("m_Notification", &TShopTile::m_Notification)
        .Add("m_Button", &TShopTile::m_Button)
        .Add("m_Modules", &TShopTile::m_Modules);
}

void TShopTile::SetRefs()
{
    const auto modules = GetComponentsInChildren<TShopItemModule>(true);
    m_Modules.assign(modules.begin(), modules.end());
}

void TShopTile::OnEnabled()
{
    if (m_Button)
        m_Button->Setup({this, &TShopTile::onPressed});
}

void TShopTile::updateModules(TItemData* i_Item, const TShopParameter& i_Parameters)
{
    // Parameters go along only with an item; empty entries in the list are skipped.
    for (TShopItemModule* module : m_Modules)
        if (module)
            module->UpdateModule(i_Item, i_Item ? &i_Parameters : nullptr);
}

void TShopTile::showBadge(bool i_IsShown)
{
    SetActive(m_Notification, i_IsShown);
}
}

/*
 * Draws the tile face of an owned item and registers the modules for owned items by name.
 */
#include "shops/tiles/UnlockedModules.h"

#include "engine/core/data/Fields.h"
#include "shops/common/ItemDisplay.h"
#include "shops/selectors/RaritySelector.h"

namespace Ravix::Game::Shops
{
REGISTER_TYPE(UnlockedModule);
REGISTER_TYPE(SelectActionButtonModule);
REGISTER_TYPE(SelectShopItemModule);

void UnlockedModule::Describe(Fields<UnlockedModule>& i_Fields)
{
    i_Fields.Base<TIconModule>()
        .Add("m_RaritySelector", &UnlockedModule::m_RaritySelector)
        .Add("m_IsSelected", &UnlockedModule::m_IsSelected);
}

void UnlockedModule::updateVisual()
{
    // The base call draws the icon; without it only the rarity and the selection marker would
    // follow the item.
    TIconModule::updateVisual();
    ShowRarity(m_RaritySelector, *m_ItemData);
    SetActive(m_IsSelected, m_ItemData->IsSelected());
}
}

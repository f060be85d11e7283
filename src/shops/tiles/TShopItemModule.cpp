/*
 * Shows a module's object only if there is an item, its parameters are given and the subclass
 * accepts the item; then the subclass draws through updateVisual.
 */
#include "shops/tiles/TShopItemModule.h"

#include "engine/ui/Image.h"
#include "loadout/catalogues/ShopParameters.h"
#include "shops/common/ItemDisplay.h"

namespace Ravix::Game::Shops
{
void TShopItemModule::UpdateModule(TItemData* i_ShopItem, const TShopParameter* i_ShopParameter)
{
    const bool isShown = i_ShopItem && i_ShopParameter && appliesTo(*i_ShopItem);
    GetSceneObject()->SetActive(isShown);
    if (!isShown)
        return;
    // Both are stored before updateVisual runs, since the drawing code dereferences them without a
    // check.
    m_ItemData = i_ShopItem;
    m_ShopParameters = i_ShopParameter;
    updateVisual();
}

void TIconModule::Describe(Fields<TIconModule>& i_Fields)
{
    i_Fields.Add("m_Icon", &TIconModule::m_Icon);
}

void TIconModule::updateVisual()
{
    ShowIcon(m_Icon, *m_ItemData, m_ShopParameters->PreviewOffset, m_ShopParameters->PreviewSize);
}
}

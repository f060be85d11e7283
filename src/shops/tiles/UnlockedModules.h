#pragma once

#include "loadout/items/TItemData.h"
#include "shops/tiles/TShopItemModule.h"

namespace Ravix::Game::Helpers
{
class RaritySelector;
}

namespace Ravix::Game::Shops
{
/// An item that the player owns, equipped or not.
class UnlockedModule : public TIconModule
{
public:
    static void Describe(Fields<UnlockedModule>& i_Fields);

private:
    bool appliesTo(const TItemData& i_Item) const override { return i_Item.IsUnlocked(); }
    void updateVisual() override;

    Handle<Helpers::RaritySelector> m_RaritySelector;
    Handle<SceneObject> m_IsSelected;
};

/// An item that could be equipped.
class SelectActionButtonModule : public TIconModule
{
    bool appliesTo(const TItemData& i_Item) const override { return i_Item.IsUnlocked() && !i_Item.IsSelected(); }
};

/// The equipped item.
class SelectShopItemModule : public TIconModule
{
    bool appliesTo(const TItemData& i_Item) const override { return i_Item.IsUnlocked() && i_Item.IsSelected(); }
};
}

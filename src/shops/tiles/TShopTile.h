#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::Shops
{
class TItemData;
class TShopItemModule;
struct TShopParameter;

/// Base of the tiles of all three shops: a button, a badge, and the modules below it.
class TShopTile : public Component
{
public:
    static void Describe(Fields<TShopTile>& i_Fields);

    void SetRefs() override;
    void OnEnabled() override;

    void Show() { GetSceneObject()->SetActive(true); }
    void Hide() { GetSceneObject()->SetActive(false); }

protected:
    virtual void onPressed() = 0;

    /// With no item, every module hides.
    void updateModules(TItemData* i_Item, const TShopParameter& i_Parameters);
    void showBadge(bool i_IsShown);

private:
    Handle<SceneObject> m_Notification;
    Handle<RavixSDK::BasicButton> m_Button;
    std::vector<Handle<TShopItemModule>> m_Modules;
};

/// Gives the items to the first tiles, in order, and hides the other tiles. A null item is handed on like any other.
template <class Tile, class Item>
void FillTiles(const std::vector<Handle<Tile>>& i_Tiles, const std::vector<Item*>& i_Items)
{
    if (i_Items.size() > i_Tiles.size())
        Log::Error("The shop has {} items to show, but only {} tiles", i_Items.size(), i_Tiles.size());
    for (size_t i = 0; i < i_Tiles.size(); ++i)
    {
        if (!i_Tiles[i])
            continue;
        i_Tiles[i]->Hide();
        if (i < i_Items.size())
            i_Tiles[i]->Initialize(i_Items[i]);
    }
}
}

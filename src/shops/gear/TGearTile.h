/*
 * Keeps one shop tile in step with the manager given as the template argument. Enabling subscribes
 * the tile to that manager's events, Initialize hands it the item to show, and a press goes to the
 * manager's ClickItem. The preview mark then follows the manager's click event, not the press
 * itself. A selection redraws the tile whatever was selected, while an item update redraws it only
 * if the item's name matches.
 */
#pragma once

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "services/ads/RVButton.h"
#include "shops/tiles/TShopTile.h"

namespace Ravix::Game::Shops
{
/// A tile of the weapon shop or the skin shop. Without an item it says that more is coming.
template <class Manager>
class TGearTile : public TShopTile
{
public:
    using Item = typename Manager::Item;

    static void Describe(Fields<TGearTile>& i_Fields)
    {
        i_Fields.template Base<TShopTile>()
            .Add("m_ComingSoon", &TGearTile::m_ComingSoon)
            .Add("m_Preview", &TGearTile::m_Preview)
            .Add("m_RVButton", &TGearTile::m_RVButton);
    }

    void OnEnabled() override
    {
        TShopTile::OnEnabled();
        Manager::OnSelectItem.Subscribe(this, &TGearTile::onSelectItem);
        Manager::OnClickItem.Subscribe(this, &TGearTile::onClickItem);
        Manager::OnUpdateItem.Subscribe(this, &TGearTile::onUpdateItem);
    }

    void OnDisabled() override
    {
        Manager::OnSelectItem.UnsubscribeAll(this);
        Manager::OnClickItem.UnsubscribeAll(this);
        Manager::OnUpdateItem.UnsubscribeAll(this);
    }

    void Initialize(Item* i_Item)
    {
        Show();
        m_Item = i_Item;
        updateVisual();
        // The mark starts on the selected item; after that, onClickItem moves it.
        SetActive(m_Preview, m_Item && m_Item->IsSelected());
    }

    Item* ItemData() const { return m_Item; }

protected:
    virtual void onClickItem(Item* i_Item) { SetActive(m_Preview, shows(i_Item)); }
    void updateBadge() { showBadge(m_Item && deservesBadge(*m_Item)); }

private:
    // updateBadge calls it only when the tile has an item, hence the reference.
    virtual bool deservesBadge(const Item& i_Item) const = 0;

    // Compares names, not addresses, so a different object with the same name matches. A tile
    // without an item matches nothing, not even a null argument.
    bool shows(const Item* i_Item) const { return m_Item && i_Item && i_Item->Name == m_Item->Name; }
    void onPressed() override { Manager::Instance()->ClickItem(m_Item); }
    // Ignores its argument, so that the tile that loses the selection is redrawn as well as the
    // one that gains it.
    void onSelectItem(Item*) { updateVisual(); }

    void onUpdateItem(Item* i_Item)
    {
        if (shows(i_Item))
            updateVisual();
    }

    void updateVisual()
    {
        SetActive(m_ComingSoon, !m_Item);
        updateModules(m_Item, Manager::ShopData()->ShopParameters);
        updateBadge();
    }

    Handle<SceneObject> m_ComingSoon;
    Handle<SceneObject> m_Preview; ///< Marks the item that is being tried on.
    Handle<RavixSDK::RVButton> m_RVButton;
    // Not deleted here; null makes this a "coming soon" tile.
    Item* m_Item = nullptr;
};
}

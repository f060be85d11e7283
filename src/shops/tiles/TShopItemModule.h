#pragma once

#include "engine/scene/Component.h"

class Image;

namespace Ravix::Game::Shops
{
class TItemData;
struct TShopParameter;

/// One face of a tile, on an object of its own, which shows only for the items that it applies to.
class TShopItemModule : public Component
{
public:
    /// Both are null on a tile without an item.
    void UpdateModule(TItemData* i_ShopItem, const TShopParameter* i_ShopParameter);

protected:
    virtual bool appliesTo(const TItemData& i_Item) const = 0;
    virtual void updateVisual() {}

    TItemData* m_ItemData = nullptr; ///< The one shown last.
    const TShopParameter* m_ShopParameters = nullptr;
};

/// A face with the item's icon.
class TIconModule : public TShopItemModule
{
public:
    static void Describe(Fields<TIconModule>& i_Fields);

protected:
    void updateVisual() override;

private:
    Handle<Image> m_Icon;
};
}

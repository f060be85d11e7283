#pragma once

#include "loadout/items/TUnlockable.h"

class Sprite;

namespace Ravix::Game::Shops
{
/// One item of a catalogue.
class TItemData : public TUnlockable
{
public:
    static void Describe(Fields<TItemData>& i_Fields);

    virtual bool IsSelected() const = 0;

    Color getRarityColor() const;

    /// Logs an error for what the item lacks in the content.
    virtual void Validate() const { require(ShopIcon, "icon"); }

    int Order = 0; ///< Its place among those of its rarity.
    Enums::eItemRarity ItemRarity = Enums::eItemRarity::Good;
    Handle<Sprite> ShopIcon;

protected:
    std::string makeID(std::string_view i_Shop) const;
    /// Returns whether it is present.
    bool require(bool i_IsPresent, std::string_view i_What) const;
};

using TNotifyingItemData = TNotifying<TItemData>;
}

#pragma once

#include "engine/core/math/Rect.h"

#include <string_view>

class Component;
class Playtest;

/// Goes round the shops by touch, and takes the best of what the player owns or can afford.
class Shopper
{
public:
    explicit Shopper(Playtest& io_Playtest) : m_Playtest(io_Playtest) {}

    /// From the main menu. It may end in any of the shops.
    void Shop();
    /// Drags the tile's list, if it is in one, until the tile can be touched.
    void ScrollToAndTap(const Component& i_Tile);

private:
    template <class Manager, class ShopScreen>
    void improveGear(std::string_view i_Slot);
    void improveDeck();
    template <class ShopScreen, class Item>
    void tapTileOf(const Item* i_Item);
    void dragBy(const Rect& i_View, const Vector2& i_Pull);
    void tap(std::string_view i_Path);

    Playtest& m_Playtest;
};

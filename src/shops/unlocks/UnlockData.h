/*
 * Pairs an item with the kind of its reveal, which a module compares with its own kind before it
 * shows anything.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Ravix::Game::Shops
{
class TItemData;
}

namespace Ravix::Game::Shops::Unlocks
{
BOOST_DEFINE_ENUM_CLASS(eUnlockType, Weapon, Card)

/// The item that an unlock reveal shows.
struct UnlockData
{
    static UnlockData Create(eUnlockType i_Type, TItemData* i_ItemData) { return {i_ItemData, i_Type}; }

    TItemData* ItemData = nullptr;
    eUnlockType Type = eUnlockType::Weapon;
};
}

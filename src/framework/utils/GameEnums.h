#pragma once

#include <boost/describe/enum.hpp>

// The kinds of items and stages. They are here because ProjectUtils has a colour for each.

namespace Ravix::Game::Enums
{
BOOST_DEFINE_ENUM_CLASS(eItemRarity, Good, Rare, Epic, Mythic)
BOOST_DEFINE_ENUM_CLASS(eUnlockMethod, Unlocked, Level, Ads, Money)
BOOST_DEFINE_ENUM_CLASS(eCardType, Strike, KnockDown)
}

namespace Ravix::Game::Shops::FightCards
{
BOOST_DEFINE_ENUM_CLASS(eTabType, All, Strike, KnockDown)
}

namespace Ravix::Game::Levels
{
BOOST_DEFINE_ENUM_CLASS(eStageType, Versus, Skirmash, Wave)
}

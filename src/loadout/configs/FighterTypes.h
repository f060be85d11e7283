#pragma once

// The configurations hold these types of the fighters without knowing them. Only FighterFields.cpp includes them.

namespace Ravix::Game::Combats::Reaction
{
class ReactionSelectionData;
}

namespace Ravix::Game::Combats::Strike
{
class Strike;
}

namespace Ravix::Game::Combats::Weapon
{
class StrikeWeapon;
}

#pragma once

#include "framework/time/TimeMode.h"

// The combat classes refer to each other in circles, so their headers share these declarations.

namespace Ravix::Game::Characters
{
class TBuildData;
class TCharacter;
}

namespace Ravix::Game::Combats
{
class Combat;

/// A fighter's own clock; game time for none.
Commands::TimeMode ClockOf(const Characters::TCharacter* i_Character);

namespace Combo
{
class ComboTree;
}

namespace Input
{
class ActionInput;
}

namespace Reaction
{
class IReaction;
class Reaction;
class ReactionItem;
class ReactionSelectionData;
struct ReactionInput;
}

namespace Shield
{
class IShield;
class Shield;
}

namespace Strike
{
class Strike;
}

namespace Weapon
{
class IWeapon;
class StrikeWeapon;
}
}

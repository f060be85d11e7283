#pragma once

#include "fighters/combat/CombatTypes.h"
#include "loadout/configs/FightCardStrikeData.h"

#include <vector>

// A fighter's basic weapon is a copy of the default weapon with one combo step, and one reaction, for each fight card.
// Every call makes a new copy, which lasts until the next game reset; it is null if there is no default weapon.
namespace Ravix::Game::Utils::ProjectUtils
{
using StrikeCards = std::vector<const FightCards::FightCardStrikeData*>;

/// From the deck, or from the debug cards while those are switched on.
Combats::Weapon::StrikeWeapon* BuildPlayerWeapon();
/// From the deck.
Combats::Weapon::StrikeWeapon* BuildPreviewWeapon();
/// From a new draw of the opponents' card pool.
Combats::Weapon::StrikeWeapon* BuildAIWeapon();
/// From any cards.
Combats::Weapon::StrikeWeapon* createWeaponFromStrikeData(const StrikeCards& i_Cards);
inline Combats::Weapon::StrikeWeapon* CreateWeapon(const StrikeCards& i_Cards)
{
    return createWeaponFromStrikeData(i_Cards);
}

/// Replaces the steps and reactions of a weapon that was built here. Its take-down stays.
void ConfigureWeapon(Combats::Weapon::StrikeWeapon* i_Weapon, const StrikeCards& i_Cards);
/// The cards in the deck's slots, in slot order.
StrikeCards GetDeckCards();
}

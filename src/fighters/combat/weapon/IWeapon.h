#pragma once

#include "fighters/combat/CombatTypes.h"
#include "framework/helpers/IdString.h"
#include "sequencing/runtime/Args.h"

namespace Ravix::Game::Combats::Weapon
{
/// What a fighter can equip.
class IWeapon
{
public:
    virtual ~IWeapon() = default;

    /// A copy has the id of its original.
    virtual const Helpers::IdString& ID() const = 0;
    /// What its hits play on the victim.
    virtual Reaction::IReaction* HitReaction() const = 0;
    virtual Shield::IShield* GetShield() const = 0;

    /// Each completes with its commands.
    virtual Routine RunOnEquip(Characters::TCharacter& i_Character, const Commands::Args& i_Args) const = 0;
    virtual Routine RunOnUnequip(Characters::TCharacter& i_Character, const Commands::Args& i_Args) const = 0;
};
}

/*
 * Gives weapon assets their identity, their hit reaction and the commands that run when they are
 * equipped or put away. Equipping also prepares the unequip commands ahead of their use.
 */
#pragma once

#include "engine/scene/assets/Asset.h"
#include "fighters/combat/weapon/IWeapon.h"
#include "framework/helpers/UniqueID.h"
#include "sequencing/commands/RunCommandList.h"

namespace Ravix::Game::Combats::Weapon
{
/// Base of the weapon assets.
class TWeapon : public Asset, public IWeapon
{
public:
    static void Describe(Fields<TWeapon>& i_Fields);

    const Helpers::IdString& ID() const override { return m_ID.Get(); }
    Reaction::IReaction* HitReaction() const override;
    void SetHitReaction(Reaction::Reaction* i_Reaction);

    // An override has to call this one, as StrikeWeapon does, or the equip commands do not run and
    // the unequip list is not prepared.
    Routine RunOnEquip(Characters::TCharacter& i_Character, const Commands::Args& i_Args) const override;
    Routine RunOnUnequip(Characters::TCharacter& i_Character, const Commands::Args& i_Args) const override;

private:
    Helpers::UniqueID m_ID;
    Handle<Reaction::Reaction> m_HitReaction;
    Commands::RunCommandList m_OnEquip;
    Commands::RunCommandList m_OnUnequip;
};
}

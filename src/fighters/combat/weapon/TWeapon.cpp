#include "fighters/combat/weapon/TWeapon.h"

#include "engine/core/data/Fields.h"
#include "fighters/combat/reaction/Reaction.h"

namespace Ravix::Game::Combats::Weapon
{
void TWeapon::Describe(Fields<TWeapon>& i_Fields)
{
    i_Fields.Add("m_ID", &TWeapon::m_ID)
        .Add("m_HitReaction", &TWeapon::m_HitReaction)
        .Add("m_OnEquip", &TWeapon::m_OnEquip)
        .Add("m_OnUnequip", &TWeapon::m_OnUnequip);
}

Reaction::IReaction* TWeapon::HitReaction() const
{
    return m_HitReaction;
}

void TWeapon::SetHitReaction(Reaction::Reaction* i_Reaction)
{
    m_HitReaction = i_Reaction;
}

Routine TWeapon::RunOnEquip(Characters::TCharacter& /*i_Character*/, const Commands::Args& i_Args) const
{
    // Putting a weapon away may fall in a frame that makes nothing else, such as the one in which a super ends.
    m_OnUnequip.Prepare();
    return m_OnEquip.Run(i_Args);
}

Routine TWeapon::RunOnUnequip(Characters::TCharacter& /*i_Character*/, const Commands::Args& i_Args) const
{
    return m_OnUnequip.Run(i_Args);
}
}

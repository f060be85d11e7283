#pragma once

#include "animation/data/StateData.h"
#include "fighters/combat/weapon/TWeapon.h"

namespace Ravix::Game::Combats::Weapon
{
/// A weapon that strikes: a combo tree, a guard, and the pose in which it is held.
class StrikeWeapon : public TWeapon
{
public:
    static void Describe(Fields<StrikeWeapon>& i_Fields);

    Combo::ComboTree* GetComboTree() const { return m_ComboTree; }
    void SetComboTree(Combo::ComboTree* i_Tree);
    Shield::IShield* GetShield() const override;

    /// Sets the pose, which stays until something replaces it.
    Routine RunOnEquip(Characters::TCharacter& i_Character, const Commands::Args& i_Args) const override;

private:
    Animation::AnimationSystem::StateData m_State;
    Handle<Shield::Shield> m_Shield;
    Handle<Combo::ComboTree> m_ComboTree;
};
}

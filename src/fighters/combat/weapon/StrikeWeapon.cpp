/*
 * Adds a held pose, a guard and a combo tree to the base weapon. Equipping starts the pose and
 * then returns the base class's routine, so the pose is no part of what the caller waits for.
 */
#include "fighters/combat/weapon/StrikeWeapon.h"

#include "animation/AnimationController.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/guard/Shield.h"

namespace Ravix::Game::Combats::Weapon
{
REGISTER_TYPE(StrikeWeapon);

using namespace Animation::AnimationSystem;

void StrikeWeapon::Describe(Fields<StrikeWeapon>& i_Fields)
{
    i_Fields.Base<TWeapon>()
        .Add("m_State", &StrikeWeapon::m_State)
        .Add("m_Shield", &StrikeWeapon::m_Shield)
        .Add("m_ComboTree", &StrikeWeapon::m_ComboTree);
}

void StrikeWeapon::SetComboTree(Combo::ComboTree* i_Tree)
{
    m_ComboTree = i_Tree;
}

Shield::IShield* StrikeWeapon::GetShield() const
{
    return m_Shield;
}

// This is a plain function that returns a routine, so the pose is set during the call itself. A
// fighter without a controller or states, or a weapon without a valid state, skips the pose but
// still runs its equip commands.
Routine StrikeWeapon::RunOnEquip(Characters::TCharacter& i_Character, const Commands::Args& i_Args) const
{
    constexpr float PoseTransition = 0.25f;
    const AnimationController* controller = i_Character.GetAnimationController();
    if (m_State.IsValid() && controller && controller->States())
        controller->States()->SetState(m_State, 0, eBlendMode::Blend,
                                       StateConfig(0.0f, 1.0f, 1.0f, PoseTransition, 0.0f));
    return TWeapon::RunOnEquip(i_Character, i_Args);
}
}

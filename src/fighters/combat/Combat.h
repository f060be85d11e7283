#pragma once

#include "engine/core/OrderedMap.h"
#include "fighters/combat/guard/Block.h"
#include "fighters/combat/resources/Energy.h"
#include "fighters/combat/resources/Health.h"
#include "fighters/combat/resources/Super.h"
#include "fighters/combat/targets/Targets.h"

namespace Ravix::Game::Combats
{
/// A fighter's resources, guard, targets and weapons, and the place where strikes land on it. Its fighter drives it.
class Combat : public Component
{
public:
    struct WeaponData
    {
        int Id() const;

        Handle<Weapon::IWeapon> Asset;
        Handle<SceneObject> Instance; ///< What stands for the weapon in the scene, if anything.
    };

    void OnStartUp(Characters::TCharacter* i_Character);
    void EnableCombat(Characters::TCharacter* i_Character);
    void DisableCombat() { m_Block.LowerGuard(); }
    /// Fills the resources and equips the default weapon.
    void Initialize(const Characters::TBuildData& i_BuildData);
    void onLateUpate();

    Health::Health& GetHealth() { return m_Health; }
    Energy::Energy& GetEnergy() { return m_Energy; }
    Supers::Super& GetSuper() { return m_Super; }
    Block::Block& GetBlock() { return m_Block; }
    Targets::Targets& GetTargets() { return m_Targets; }

    /// Applies a strike that has landed on this fighter. A fighter that it empties is stunned by its own late frame.
    void Hit(Characters::TCharacter* i_Attacker, const Reaction::ReactionInput& i_Input, const Strike::Strike& i_Strike,
             Reaction::IReaction* i_Reaction);
    void PlayReaction(SceneObject* i_From, Reaction::IReaction* i_Reaction, const Reaction::ReactionInput& i_Input);
    /// On the fighter's clock.
    float LastHitTime() const { return m_LastHitTime; }
    void SetLastHitTime(float i_Time) { m_LastHitTime = i_Time; }

    /// The combo that was built from fight cards.
    Weapon::StrikeWeapon* DefaultWeapon() const { return m_DefaultWeapon; }
    void SetDefaultWeapon(Weapon::StrikeWeapon* i_Weapon);
    /// The weapon of supers and take-downs.
    Weapon::StrikeWeapon* SpecialWeapon() const { return m_SpecialWeapon; }
    void SetSpecialWeapon(Weapon::StrikeWeapon* i_Weapon);

    using WeaponDictionary = OrderedMap<int, WeaponData>;

    /// What is equipped, oldest first, by the hash of the weapon's id. Equipping or putting away while walking it
    /// ends the walk.
    const WeaponDictionary& Equipped() const { return m_WeaponDic; }
    bool IsEquipped(const Weapon::IWeapon* i_Weapon) const;

    /// These change the equipped set at once, and raise their event when the weapon's commands have ended.
    Routine Equip(Handle<Weapon::IWeapon> i_Weapon, Handle<SceneObject> i_Instance = nullptr);
    Routine Unequip(Handle<Weapon::IWeapon> i_Weapon);

    /// Each puts every other weapon away.
    Weapon::StrikeWeapon* EquipDefaultWeapon() { return equipOnly(m_DefaultWeapon); }
    Weapon::StrikeWeapon* EquipSpecialWeapon() { return equipOnly(m_SpecialWeapon); }

    Event<Weapon::IWeapon*, SceneObject*> OnWeaponEquipped;
    Event<Weapon::IWeapon*> OnWeaponUnequipped;
    /// Before the damage and the reaction.
    Event<> OnHit;

private:
    float damageOf(const Strike::Strike& i_Strike) const;
    Weapon::StrikeWeapon* equipOnly(Weapon::StrikeWeapon* i_Weapon);
    void unEquipAllWeapons();

    Health::Health m_Health;
    Energy::Energy m_Energy;
    Supers::Super m_Super;
    Block::Block m_Block;
    Targets::Targets m_Targets;
    WeaponDictionary m_WeaponDic; ///< By the hash of the weapon's id.
    /// Kept between calls of `unEquipAllWeapons`, so that putting weapons away allocates nothing once it has grown.
    std::vector<WeaponData> m_PutAway;
    Handle<Characters::TCharacter> m_Character;
    Handle<Weapon::StrikeWeapon> m_DefaultWeapon;
    Handle<Weapon::StrikeWeapon> m_SpecialWeapon;
    float m_LastHitTime = -999.0f;
};
}

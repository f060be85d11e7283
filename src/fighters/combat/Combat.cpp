/*
 * Holds a fighter's resources and equipped weapons, and turns a landed strike into damage, a
 * reaction and events. Initialize takes the weapons and starting values from the build data, and
 * the late frame recalculates the resources. Equip and Unequip are coroutines that change the
 * equipped set before they wait for the weapon's commands, so IsEquipped gives the new answer
 * while those still run. Switching to the default or special weapon goes through equipOnly, which
 * empties the set first.
 */
#include "fighters/combat/Combat.h"

#include "engine/core/data/Fields.h"
#include "fighters/character/BuildData.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "fighters/settings/TutorialVariableEditor.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/events/EventManager.h"
#include "loadout/configs/WeaponConfig.h"

namespace Ravix::Game::Combats
{
REGISTER_TYPE(Combat);

using Characters::TCharacter;

Commands::TimeMode ClockOf(const TCharacter* i_Character)
{
    return i_Character ? i_Character->GetTime() : Commands::TimeMode();
}

int Combat::WeaponData::Id() const
{
    return (Asset ? Asset->ID() : Helpers::IdString::EMPTY).Hash();
}

void Combat::OnStartUp(TCharacter* i_Character)
{
    m_Character = i_Character;
}

void Combat::EnableCombat(TCharacter* i_Character)
{
    m_Character = i_Character;
    m_Block.OnEnabled(i_Character);
    m_Energy.OnEnabled(i_Character);
    m_Super.OnEnabled(i_Character);
    m_Health.OnEnabled(i_Character);
}

void Combat::Initialize(const Characters::TBuildData& i_BuildData)
{
    m_DefaultWeapon = i_BuildData.DefaultWeapon().Weapon;
    const Weapons::WeaponConfig* special = i_BuildData.SpecialWeapon();
    m_SpecialWeapon = special ? special->Weapon : nullptr;

    const Health::HealthData health = i_BuildData.GetHealthData();
    const Energy::EnergyData energy = i_BuildData.GetEnergyData();
    m_Health.SetHealth(&health);
    m_Energy.SetEnergy(&energy);
    // A fighter without a special weapon passes a recovery of zero.
    m_Super.SetSuper(special ? special->Recovery() : 0.0f);
    // The routine isn't awaited: the weapon is in the set when this returns, though its commands
    // may still be running.
    Equip(m_DefaultWeapon);
}

void Combat::onLateUpate()
{
    m_Health.CalculateHealth();
    m_Energy.CalculateEnergy();
    m_Super.CalculateValue();
}

void Combat::Hit(TCharacter* i_Attacker, const Reaction::ReactionInput& i_Input, const Strike::Strike& i_Strike,
                 Reaction::IReaction* i_Reaction)
{
    // Tested before anything changes, so a refused strike leaves no hit time, damage or event
    // behind.
    if (i_Strike.SyncReaction())
    {
        Log::Error("This is trying to play a TakeDown On Hit");
        return;
    }
    if (!m_Character)
        return;

    // Stored before OnHit is raised, so its listeners read the time of this hit, while the health
    // they see is still that from before it.
    m_LastHitTime = m_Character->GetTime().GetTime();
    OnHit.Raise();
    m_Health.Damage(damageOf(i_Strike));
    // The attacker may be null, in which case the reaction gets no source object.
    PlayReaction(i_Attacker ? i_Attacker->GetSceneObject() : nullptr, i_Reaction, i_Input);
    Managers::EventManager::OnCharacterHitTaken::Trigger(i_Attacker, m_Character);
}

// In a tutorial level the strike's own damage is ignored: the player takes DamageFromAI and other
// fighters take DamageFromPlayer. It reads m_Character without a test, so callers must check it
// first, as Hit does.
float Combat::damageOf(const Strike::Strike& i_Strike) const
{
    using Datas::TutorialVariableEditor;
    if (!TutorialVariableEditor::IsTutorialLevel())
        return i_Strike.Damage();
    const TutorialVariableEditor& tutorial = TutorialVariableEditor::Get();
    return static_cast<float>(m_Character->IsPlayer() ? tutorial.DamageFromAI : tutorial.DamageFromPlayer);
}

void Combat::PlayReaction(SceneObject* i_From, Reaction::IReaction* i_Reaction, const Reaction::ReactionInput& i_Input)
{
    if (m_Character && m_Character->StateMachine())
        m_Character->StateMachine()->ToReaction(i_From, i_Reaction, i_Input);
}

void Combat::SetDefaultWeapon(Weapon::StrikeWeapon* i_Weapon)
{
    m_DefaultWeapon = i_Weapon;
}

void Combat::SetSpecialWeapon(Weapon::StrikeWeapon* i_Weapon)
{
    m_SpecialWeapon = i_Weapon;
}

bool Combat::IsEquipped(const Weapon::IWeapon* i_Weapon) const
{
    return i_Weapon && m_WeaponDic.Contains(i_Weapon->ID().Hash());
}

// The handles are taken by value because the coroutine can outlive the call. A weapon that is
// already equipped is ignored, even if it comes with a different instance.
Routine Combat::Equip(Handle<Weapon::IWeapon> i_Weapon, Handle<SceneObject> i_Instance)
{
    if (!i_Weapon || !m_Character || IsEquipped(i_Weapon))
        co_return;

    // Entered before the wait, so a second Equip of the same weapon during its commands returns
    // early.
    m_WeaponDic.Set(i_Weapon->ID().Hash(), {i_Weapon, i_Instance});
    m_PutAway.reserve(m_WeaponDic.Size()); // Here rather than when putting away, which may come in a quiet frame.
    co_await i_Weapon->RunOnEquip(*m_Character, {m_Character, i_Instance});
    OnWeaponEquipped.Raise(i_Weapon, i_Instance);
}

Routine Combat::Unequip(Handle<Weapon::IWeapon> i_Weapon)
{
    if (!m_Character || !IsEquipped(i_Weapon))
        co_return;

    // The id and instance are read before the removal, since the commands below still need the
    // instance after the entry is gone.
    const int id = i_Weapon->ID().Hash();
    const Handle<SceneObject> instance = m_WeaponDic.Find(id)->Instance;
    m_WeaponDic.Remove(id);
    co_await i_Weapon->RunOnUnequip(*m_Character, {m_Character, instance});
    OnWeaponUnequipped.Raise(i_Weapon);
}

// A weapon that is already equipped is put away and taken up again, so its commands run again.
// With null, everything is put away, nothing is equipped, and null is returned.
Weapon::StrikeWeapon* Combat::equipOnly(Weapon::StrikeWeapon* i_Weapon)
{
    unEquipAllWeapons();
    Equip(i_Weapon);
    return i_Weapon;
}

void Combat::unEquipAllWeapons()
{
    // Put-away commands may equip another weapon while this walks, or put everything away again: walk a snapshot.
    // A nested call finds the kept buffer taken and fills one of its own.
    std::vector<WeaponData> putAway = std::move(m_PutAway);
    for (const auto& [id, weapon] : m_WeaponDic)
        putAway.push_back(weapon);
    // Unequip tests the set again, so a weapon that a nested call has already put away is skipped
    // here.
    for (const WeaponData& weapon : putAway)
        Unequip(weapon.Asset);
    putAway.clear();
    m_PutAway = std::move(putAway);
    // What is left was destroyed while equipped, and its id would keep a new copy out.
    m_WeaponDic.Clear();
}
}

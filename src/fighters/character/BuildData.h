#pragma once

#include "fighters/character/CharacterTypes.h"
#include "fighters/combat/resources/Energy.h"
#include "fighters/combat/resources/Health.h"

#include <memory>
#include <span>

namespace Ravix::Game::Skins
{
struct SkinConfig;
}

namespace Ravix::Game::Weapons
{
class WeaponConfig;
}

namespace Ravix::Game::Characters
{
struct WeaponBuild
{
    static WeaponBuild Create(Handle<StrikeWeapon> i_Weapon, float i_Recovery) { return {i_Weapon, i_Recovery}; }

    Handle<StrikeWeapon> Weapon;
    float Recovery = 0.0f;
};

/// What one fighter is made of. Its health and energy are the sums of its skin's and its special weapon's stats.
class TBuildData
{
public:
    virtual ~TBuildData() = default;

    /// Null when the settings have no such item.
    virtual const Skins::SkinConfig* GetSkinConfig() const = 0;
    virtual const Weapons::WeaponConfig* SpecialWeapon() const = 0;
    /// The combo that its fight cards make.
    virtual WeaponBuild DefaultWeapon() const = 0;

    virtual Combats::Energy::EnergyData GetEnergyData() const = 0;
    Combats::Health::HealthData GetHealthData() const;

protected:
    Combats::Energy::EnergyData createEnergyData(float i_CoolDown, float i_Recovery) const;
};

/// Follows the shops and the deck: each read gives what is selected then, and builds a new card weapon.
class PlayerBuildData : public TBuildData
{
public:
    const Skins::SkinConfig* GetSkinConfig() const override;
    const Weapons::WeaponConfig* SpecialWeapon() const override;
    WeaponBuild DefaultWeapon() const override;
    Combats::Energy::EnergyData GetEnergyData() const override;
};

/// The player's, but always with the deck's own cards.
class PreviewBuildData final : public PlayerBuildData
{
public:
    WeaponBuild DefaultWeapon() const override;
};

/// Drawn once, from the pools of the current level.
class AIBuildData final : public TBuildData
{
public:
    /// Prefers a skin that no fighter built before it wears.
    static std::shared_ptr<AIBuildData> Create(const Skins::SkinConfig* i_PlayersSkin = nullptr,
                                               std::span<const Skins::SkinConfig* const> i_OthersSkins = {});

    const Skins::SkinConfig* GetSkinConfig() const override { return m_SkinConfig; }
    const Weapons::WeaponConfig* SpecialWeapon() const override { return m_SpecialWeapon; }
    WeaponBuild DefaultWeapon() const override { return m_DefaultWeapon; }
    Combats::Energy::EnergyData GetEnergyData() const override;

private:
    const Skins::SkinConfig* m_SkinConfig = nullptr; ///< The settings own both configurations.
    const Weapons::WeaponConfig* m_SpecialWeapon = nullptr;
    WeaponBuild m_DefaultWeapon;
};
}

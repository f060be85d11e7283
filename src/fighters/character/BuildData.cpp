/*
 * Answers what a fighter wears, wields and can endure. Health and energy are worked out from the
 * skin and special weapon on each call, through the virtual getters, so each kind of build changes
 * the stats just by what it returns there. The player's build reads the shops and the
 * configuration every time, while an opponent's keeps what it drew when it was created.
 */
#include "fighters/character/BuildData.h"

#include "fighters/combat/weapon/StrikeWeapon.h"
#include "fighters/combat/weapon/WeaponBuilder.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "framework/settings/GameConfig.h"
#include "loadout/configs/SkinConfig.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"

namespace Ravix::Game::Characters
{
using Combats::Energy::EnergyData;
using Combats::Health::HealthData;
using RavixSDK::GameConfig;

namespace
{
Helpers::StatsData StatsOf(const TBuildData& i_Build)
{
    // A missing skin or weapon adds default stats, so a build with neither still gives a result.
    const auto statsOf = [](const auto* i_Config) { return i_Config ? i_Config->Stats : Helpers::StatsData(); };
    return statsOf(i_Build.GetSkinConfig()).Combine(statsOf(i_Build.SpecialWeapon()));
}

// Null when the shop doesn't exist or has nothing selected.
template <class Manager>
auto* SelectedConfig()
{
    const Manager* shop = Manager::Instance();
    return shop && shop->SelectedItem() ? shop->SelectedItem()->GetConfig() : nullptr;
}
}

HealthData TBuildData::GetHealthData() const
{
    return HealthData::Create(StatsOf(*this).Health);
}

EnergyData TBuildData::createEnergyData(float i_CoolDown, float i_Recovery) const
{
    return EnergyData::Create(StatsOf(*this).Stamina, i_CoolDown, i_Recovery);
}

const Skins::SkinConfig* PlayerBuildData::GetSkinConfig() const
{
    return SelectedConfig<Shops::Skins::SkinShopManager>();
}

const Weapons::WeaponConfig* PlayerBuildData::SpecialWeapon() const
{
    const GameConfig& config = *GameConfig::Instance();
    // The debug weapon goes before the shop's selection. As the stats are read through this
    // method, it changes health and energy too, and the preview build inherits it.
    if (config.Debug.DebugWeapon())
        return config.GamePlay.Weapons->GetConfig(config.Debug.Weapon());
    return SelectedConfig<Shops::Weapons::WeaponShopManager>();
}

WeaponBuild PlayerBuildData::DefaultWeapon() const
{
    // Builds a weapon on every call, so a caller that needs the same one again has to keep it.
    return WeaponBuild::Create(Utils::ProjectUtils::BuildPlayerWeapon(), 0.0f);
}

EnergyData PlayerBuildData::GetEnergyData() const
{
    const RavixSDK::PlayerVariablesEditor& player = GameConfig::Instance()->Player;
    return createEnergyData(player.EnergyCoolDown, player.EnergyRecovery);
}

// Only the card weapon differs; skin, special weapon and energy come from the player's build.
WeaponBuild PreviewBuildData::DefaultWeapon() const
{
    return WeaponBuild::Create(Utils::ProjectUtils::BuildPreviewWeapon(), 0.0f);
}

std::shared_ptr<AIBuildData> AIBuildData::Create(const Skins::SkinConfig* i_PlayersSkin,
                                                 std::span<const Skins::SkinConfig* const> i_OthersSkins)
{
    const Datas::AIDataVariableEditor& ai = Datas::AIDataVariableEditor::Get();
    auto build = std::make_shared<AIBuildData>();
    build->m_SkinConfig = ai.Skin.GetSkinConfig(i_PlayersSkin, i_OthersSkins);
    // Built once here, so that each later call of DefaultWeapon() gives the same handle, unlike
    // the player's.
    build->m_DefaultWeapon = WeaponBuild::Create(Utils::ProjectUtils::BuildAIWeapon(), 0.0f);
    build->m_SpecialWeapon = ai.Weapon.GetWeaponConfig();
    return build;
}

EnergyData AIBuildData::GetEnergyData() const
{
    // Cool-down and recovery are read from the settings at each call; only the stamina rests on
    // the skin and weapon drawn at creation.
    const Datas::AIDataVariableEditor& ai = Datas::AIDataVariableEditor::Get();
    return createEnergyData(ai.EnergyCoolDown, ai.EnergyRecovery);
}
}

// All that the configurations do with the fighters' own types.

#include "engine/core/data/Fields.h"
#include "fighters/combat/reaction/ReactionSelectionData.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/WeaponConfig.h"

namespace Ravix::Game::Weapons
{
// Defined here rather than beside RecoveryTime, as only this file sees the full type behind the
// Weapon handle.
void WeaponConfig::Describe(Fields<WeaponConfig>& i_Fields)
{
    i_Fields.Add("Weapon", &WeaponConfig::Weapon)
        .Add("Stats", &WeaponConfig::Stats)
        .Add("Visuals", &WeaponConfig::Visuals)
        .Add("m_Recovery", &WeaponConfig::m_Recovery);
}
}

namespace Ravix::Game::FightCards
{
REGISTER_TYPE(FightCardStrikeData);

namespace
{
// Null both without strike data and when that data holds no strike, so one test is enough for the
// callers.
const Combats::Strike::Strike* StrikeOf(const FightCardConfig& i_Config)
{
    return i_Config.StrikeData() ? i_Config.StrikeData()->GetStrike() : nullptr;
}
}

// ReactionData() dereferences the pointer without a check, so it is filled from the start.
FightCardStrikeData::FightCardStrikeData()
    : m_ReactionData(std::make_shared<Combats::Reaction::ReactionSelectionData>())
{
}

void FightCardStrikeData::Describe(Fields<FightCardStrikeData>& i_Fields)
{
    i_Fields.Add("m_Strike", &FightCardStrikeData::m_Strike)
        .Add("m_ReactionData", &FightCardStrikeData::m_ReactionData);
}

float FightCardConfig::Damage() const
{
    return StrikeOf(*this) ? StrikeOf(*this)->Damage() : 0.0f;
}

float FightCardConfig::Energy() const
{
    return StrikeOf(*this) ? StrikeOf(*this)->Energy() : 0.0f;
}

std::string FightCardVariableEditor::GetConfigByVisualName(std::string_view i_Name) const
{
    // The first match decides, even without a strike: if two cards share a title and the first has
    // no strike, the result is empty and the second isn't tried.
    for (const auto& [name, config] : m_Configs)
        if (config.VisualName() == i_Name)
            return StrikeOf(config) ? StrikeOf(config)->Name() : std::string();
    return {};
}
}

// All that the configurations do with the fighters' own types.

#include "engine/core/data/Fields.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/WeaponConfig.h"

namespace Ravix::Game::Weapons
{
void WeaponConfig::Describe(Fields<WeaponConfig>& i_Fields)
{
    i_Fields.Add("Stats", &WeaponConfig::Stats)
        .Add("Visuals", &WeaponConfig::Visuals)
        .Add("m_Recovery", &WeaponConfig::m_Recovery);
}
}

namespace Ravix::Game::FightCards
{
REGISTER_TYPE(FightCardStrikeData);

FightCardStrikeData::FightCardStrikeData() {}

void FightCardStrikeData::Describe(Fields<FightCardStrikeData>&) {}

float FightCardConfig::Damage() const
{
    return 0.0f;
}

float FightCardConfig::Energy() const
{
    return 0.0f;
}

std::string FightCardVariableEditor::GetConfigByVisualName(std::string_view) const
{
    return {};
}
}

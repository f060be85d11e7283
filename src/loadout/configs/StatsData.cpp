/*
 * Names the four stats as fields and adds up two sets of them.
 */
#include "loadout/configs/StatsData.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Helpers
{
void StatsData::Describe(Fields<StatsData>& i_Fields)
{
    i_Fields.Add("Health", &StatsData::Health)
        .Add("Stamina", &StatsData::Stamina)
        .Add("Damage", &StatsData::Damage)
        .Add("CoolDown", &StatsData::CoolDown);
}

// The braces fill the members by order of declaration, so a moved or added stat must be matched
// here.
StatsData StatsData::Combine(const StatsData& i_StatsData) const
{
    return {Health + i_StatsData.Health, Stamina + i_StatsData.Stamina, Damage + i_StatsData.Damage,
            CoolDown + i_StatsData.CoolDown};
}
}

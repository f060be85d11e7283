#pragma once

#include "engine/core/Object.h"

namespace Ravix::Game::Helpers
{
/// What a weapon or a skin adds to its fighter.
struct StatsData
{
    static void Describe(Fields<StatsData>& i_Fields);

    StatsData Combine(const StatsData& i_StatsData) const;
    bool operator==(const StatsData&) const = default;

    float Health = 0.0f;
    float Stamina = 0.0f;  ///< The fighter's energy.
    float Damage = 0.0f;   ///< Only shown: the strikes hold what is dealt.
    float CoolDown = 0.0f; ///< Only shown: the seconds that the super meter needs to fill.
};
}

/*
 * Ties the names of a fight card's fields to its members; Damage and Energy are computed, so they
 * have no field.
 */
#include "loadout/configs/FightCardConfig.h"

#include "engine/core/data/Fields.h"
#include "engine/video/VideoClip.h"

namespace Ravix::Game::FightCards
{
void FightCardConfig::Describe(Fields<FightCardConfig>& i_Fields)
{
    i_Fields.Add("m_StrikeData", &FightCardConfig::m_StrikeData)
        .Add("m_VisualName", &FightCardConfig::m_VisualName)
        .Add("m_FightClip", &FightCardConfig::m_FightClip);
}
}

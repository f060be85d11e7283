/*
 * Names the clip field and turns a recovery rate into a filling time.
 */
#include "loadout/configs/WeaponConfig.h"

#include "engine/core/data/Fields.h"
#include "engine/video/VideoClip.h"

#include <cmath>

namespace Ravix::Game::Weapons
{
void WeaponUIVisual::Describe(Fields<WeaponUIVisual>& i_Fields)
{
    i_Fields.Add("FightClip", &WeaponUIVisual::FightClip);
}

float WeaponConfig::RecoveryTime() const
{
    // At 35 a second, 100 / 35 * 10 = 28.57 rounds to 29, which gives 2.9 seconds.
    const float tenths = m_Recovery > 0.0f ? std::nearbyint(100.0f / m_Recovery * 10.0f) : 0.0f;
    // A tiny rate can overflow to infinity, which counts as never filling.
    return std::isfinite(tenths) ? tenths / 10.0f : 0.0f;
}
}

#pragma once

#include "loadout/configs/FighterTypes.h"
#include "loadout/configs/StatsData.h"

class VideoClip;

namespace Ravix::Game::Weapons
{
struct WeaponUIVisual
{
    static void Describe(Fields<WeaponUIVisual>& i_Fields);

    Handle<VideoClip> FightClip;
};

/// What a shop weapon does for the fighter whose special weapon it is.
class WeaponConfig
{
public:
    static void Describe(Fields<WeaponConfig>& i_Fields);

    /// Points of the super meter, which runs from 0 to 100, a second.
    float Recovery() const { return m_Recovery; }
    void SetRecovery(float i_Recovery) { m_Recovery = i_Recovery; }
    /// The seconds that the meter needs to fill, to one decimal; 0 if it never does.
    float RecoveryTime() const;

    Handle<Combats::Weapon::StrikeWeapon> Weapon;
    Helpers::StatsData Stats;
    WeaponUIVisual Visuals;

private:
    float m_Recovery = 35.0f;
};
}

#pragma once

#include "loadout/configs/TConfigSection.h"
#include "loadout/configs/WeaponConfig.h"

namespace Ravix::Game::Weapons
{
/// The weapons' configurations: `GamePlay.Weapons` of the settings.
class WeaponVariableEditor : public Helpers::TConfigSection<WeaponConfig>
{
public:
    using WeaponDataDictionary = Dictionary;

    static void Describe(Fields<WeaponVariableEditor>& i_Fields);

    /// At editing time: takes its numbers from the sheet. A failure is an error in the log.
    void ImportData();

    std::vector<std::string> GetWeaponNames() const { return names(); }
    /// Its weapon is copied for every weapon that is built from fight cards.
    WeaponConfig* GetDefaultConfig() { return &m_DefaultWeapon; }

private:
    WeaponConfig m_DefaultWeapon;
};
}

#pragma once

#include "fighters/settings/AIDifficultyParameters.h"
#include "fighters/settings/LoadoutPools.h"

namespace Ravix::Game::Datas
{
/// The opponents' settings.
class AIDataVariableEditor
{
public:
    static void Describe(Fields<AIDataVariableEditor>& i_Fields);
    /// The game's own.
    static const AIDataVariableEditor& Get();

    /// Logs an error for each level that a pool leaves out.
    void Validate() const;

    float AudioVolume = 0.25f; ///< Of strikes that the player has no part in.
    float EnergyCoolDown = 0.4f;
    float EnergyRecovery = 0.7f;
    bool DebugAttackRadius = false;
    Entities::Characters::AIs::AISkinData Skin;
    Entities::Characters::AIs::AIWeaponData Weapon;
    Entities::Characters::AIs::AIFightCardData FightCard;
    AIDifficultyParameters Difficulty;
};
}

#pragma once

#include "fighters/settings/AIDifficultyParameters.h"

namespace Ravix::Game::Datas
{
/// What makes the first levels easier.
class TutorialVariableEditor
{
public:
    static constexpr int LastLevel = 2;

    static void Describe(Fields<TutorialVariableEditor>& i_Fields);
    /// The game's own.
    static const TutorialVariableEditor& Get();
    /// These settings apply to the current level.
    static bool IsTutorialLevel();

    int DamageFromAI = 20; ///< To the player, whatever the strike.
    int DamageFromPlayer = 20;
    int EnergyUse = 10; ///< Of each of the player's strikes.
    AIDifficultyParameters TutorialDifficulty;
};
}

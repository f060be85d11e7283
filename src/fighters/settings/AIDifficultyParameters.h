#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace Ravix::Game::Datas
{
/// How an opponent fights, in metres, seconds and chances from 0 to 1.
struct AIDifficultyParameters
{
    static void Describe(Fields<AIDifficultyParameters>& i_Fields);
    /// The tutorial's on its levels, and the AI section's after them.
    static const AIDifficultyParameters& ForCurrentLevel();

    bool EnableLogic = true; ///< Without it, it never looks for a target.
    bool EnableAttack = true;
    bool EnableBlock = true;
    float StrikeAnticipationReduction = 0.3f; ///< Slows the wind-up of a combo's first strike at the player.
    float AttackDistance = 1.4f;
    float TimeSinceLastHitThreshold = 0.5f;  ///< From being hit until it may dodge.
    float TimeSinceReactionThreshold = 0.7f; ///< From the end of a reaction until it approaches or attacks.
    float SuperProbability = 0.2f;
    Vector2 MinMaxAttackWarningDuration{1.0f, 2.0f}; ///< From deciding to attack until it does.
    float StrikeProbability = 0.9f;                  ///< Of going on with a combo.
    float DodgeChance = 0.2f;
    float DodgeReactionDistance = 1.7f;
};
}

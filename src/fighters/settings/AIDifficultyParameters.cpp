/*
 * Names the fields of an opponent's difficulty and picks the set that applies now. The same struct
 * is held twice, by the tutorial's settings and by the AI section, and the current level decides
 * between the two.
 */
#include "fighters/settings/AIDifficultyParameters.h"

#include "engine/core/data/Fields.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "fighters/settings/TutorialVariableEditor.h"

namespace Ravix::Game::Datas
{
void AIDifficultyParameters::Describe(Fields<AIDifficultyParameters>& i_Fields)
{
    using Self = AIDifficultyParameters;
    // A field that is added to the struct needs an entry here too, or Fields never hears of it.
    i_Fields.Add("EnableLogic", &Self::EnableLogic)
        .Add("EnableAttack", &Self::EnableAttack)
        .Add("EnableBlock", &Self::EnableBlock)
        .Add("StrikeAnticipationReduction", &Self::StrikeAnticipationReduction)
        .Add("AttackDistance", &Self::AttackDistance)
        .Add("TimeSinceLastHitThreshold", &Self::TimeSinceLastHitThreshold)
        .Add("TimeSinceReactionThreshold", &Self::TimeSinceReactionThreshold)
        .Add("SuperProbability", &Self::SuperProbability)
        .Add("MinMaxAttackWarningDuration", &Self::MinMaxAttackWarningDuration)
        .Add("StrikeProbability", &Self::StrikeProbability)
        .Add("DodgeChance", &Self::DodgeChance)
        .Add("DodgeReactionDistance", &Self::DodgeReactionDistance);
}

const AIDifficultyParameters& AIDifficultyParameters::ForCurrentLevel()
{
    // The level is read at each call, so a reference kept from level 2 still shows the tutorial's
    // values on level 3. Both sides are members of the config, so nothing is copied.
    return TutorialVariableEditor::IsTutorialLevel() ? TutorialVariableEditor::Get().TutorialDifficulty
                                                     : AIDataVariableEditor::Get().Difficulty;
}
}

/*
 * Gives access to the opponents' section of the game's config, names its fields for Fields and
 * passes the check of the level pools on to the skin, weapon and card data.
 */
#include "fighters/settings/AIDataVariableEditor.h"

#include "engine/core/data/Fields.h"
#include "framework/settings/GameConfig.h"

namespace Ravix::Game::Datas
{
void AIDataVariableEditor::Describe(Fields<AIDataVariableEditor>& i_Fields)
{
    i_Fields.Add("AudioVolume", &AIDataVariableEditor::AudioVolume)
        .Add("EnergyCoolDown", &AIDataVariableEditor::EnergyCoolDown)
        .Add("EnergyRecovery", &AIDataVariableEditor::EnergyRecovery)
        .Add("DebugAttackRadius", &AIDataVariableEditor::DebugAttackRadius)
        .Add("Skin", &AIDataVariableEditor::Skin)
        .Add("Weapon", &AIDataVariableEditor::Weapon)
        .Add("FightCard", &AIDataVariableEditor::FightCard)
        .Add("Difficulty", &AIDataVariableEditor::Difficulty);
}

const AIDataVariableEditor& AIDataVariableEditor::Get()
{
    // A reference into the config, not a copy, so the config and its Ai section must exist before
    // the first call.
    return *RavixSDK::GameConfig::Instance()->GamePlay.Ai;
}

void AIDataVariableEditor::Validate() const
{
    // Each call reports on its own pools, so a gap in the skins doesn't hide one in the weapons or
    // cards.
    Skin.Validate();
    Weapon.Validate();
    FightCard.Validate();
}
}

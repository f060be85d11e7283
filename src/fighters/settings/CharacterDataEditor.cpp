/*
 * Names the fields of the settings that fighters share, with those of the roll nested in them, and
 * fetches the shared set from the game's config.
 */
#include "fighters/settings/CharacterDataEditor.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/data/Fields.h"
#include "framework/settings/GameConfig.h"

namespace Ravix::Game::Entities::Characters
{
void RollParameters::Describe(Fields<RollParameters>& i_Fields)
{
    i_Fields.Add("Clip", &RollParameters::Clip)
        .Add("Config", &RollParameters::Config)
        .Add("EnergyUse", &RollParameters::EnergyUse);
}
}

namespace Ravix::Game::Datas
{
void CharacterDataEditor::Describe(Fields<CharacterDataEditor>& i_Fields)
{
    // Roll goes in as one entry, whose own fields RollParameters::Describe lists. The two command
    // lists are private, and other code runs them through RunOnStun and RunOnDeath.
    i_Fields.Add("MinInputMagnitude", &CharacterDataEditor::MinInputMagnitude)
        .Add("BufferWindow", &CharacterDataEditor::BufferWindow)
        .Add("ParryTime", &CharacterDataEditor::ParryTime)
        .Add("Roll", &CharacterDataEditor::Roll)
        .Add("m_OnStun", &CharacterDataEditor::m_OnStun)
        .Add("m_OnDeath", &CharacterDataEditor::m_OnDeath);
}

const CharacterDataEditor& CharacterDataEditor::Get()
{
    // The config and its Characters section must exist by now, since neither is tested.
    return *RavixSDK::GameConfig::Instance()->GamePlay.Characters;
}
}

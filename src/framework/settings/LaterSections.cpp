// Makes and describes the settings whose types belong to later folders.

#include "audio/channels/AudioEmitter.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/data/Fields.h"
#include "framework/settings/GameConfig.h"

namespace RavixSDK
{
REGISTER_TYPE(GameConfig);

GameConfig::GameConfig() {}

void GameConfig::Describe(Fields<GameConfig>& i_Fields)
{
    i_Fields.Add("Debug", &GameConfig::Debug)
        .Add("Input", &GameConfig::Input)
        .Add("Levels", &GameConfig::Levels)
        .Add("GamePlay", &GameConfig::GamePlay)
        .Add("HUD", &GameConfig::HUD)
        .Add("Menus", &GameConfig::Menus)
        .Add("Player", &GameConfig::Player)
        .Add("Audio", &GameConfig::Audio);
}

GamePlayVariableEditor::GamePlayVariableEditor() {}

void GamePlayVariableEditor::Describe(Fields<GamePlayVariableEditor>&) {}

void DebugVariablesEditor::describeLaterFields(Fields<DebugVariablesEditor>&) {}

void LevelVariablesEditor::describeLaterFields(Fields<LevelVariablesEditor>&) {}

void HUDVariableEditorBase::Describe(Fields<HUDVariableEditorBase>& i_Fields)
{
    i_Fields.Add("IsUseCollectables", &HUDVariableEditorBase::IsUseCollectables);
}

void PlayerVariablesEditor::Describe(Fields<PlayerVariablesEditor>& i_Fields)
{
    i_Fields.Add("EnergyCoolDown", &PlayerVariablesEditor::EnergyCoolDown)
        .Add("EnergyRecovery", &PlayerVariablesEditor::EnergyRecovery)
        .Add("MinMagnitude", &PlayerVariablesEditor::MinMagnitude)
        .Add("BufferWindow", &PlayerVariablesEditor::BufferWindow);
}

void AudioVariablesEditorBase::Describe(Fields<AudioVariablesEditorBase>& i_Fields)
{
    i_Fields.Add("EmitterTemplate", &AudioVariablesEditorBase::EmitterTemplate)
        .Add("SoundEffectMixer", &AudioVariablesEditorBase::SoundEffectMixer)
        .Add("MusicMixer", &AudioVariablesEditorBase::MusicMixer)
        .Add("AmbientMixer", &AudioVariablesEditorBase::AmbientMixer)
        .Add("UIMixer", &AudioVariablesEditorBase::UIMixer);
}
}

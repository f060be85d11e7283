// Makes and describes the settings whose types belong to later folders.

#include "animation/players/AnimationStateData.h"
#include "audio/channels/AudioEmitter.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/data/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/Sprite.h"
#include "fighters/combat/reaction/AnimationVariableEditor.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "fighters/settings/CharacterDataEditor.h"
#include "fighters/settings/TutorialVariableEditor.h"
#include "framework/settings/GameConfig.h"
#include "loadout/catalogues/ShopEditor.h"
#include "loadout/coins/CollectableManager.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/SkinVariableEditor.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "match/records/LeaderboardDataEditor.h"
#include "match/stages/StageDataEditor.h"
#include "menus/hud/UIVariableEditor.h"
#include "shops/coins/AnimationData.h"

void CollectableData::Describe(Fields<CollectableData>& i_Fields)
{
    i_Fields.Add("InitialValue", &CollectableData::InitialValue)
        .Add("CollectableSprite", &CollectableData::CollectableSprite)
        .Add("ParticleMaterial", &CollectableData::ParticleMaterial)
        .Add("ParticleSize", &CollectableData::ParticleSize)
        .Add("Type", &CollectableData::Type);
}

// Nothing is cached: each call asks the manager for the amount of this Type. Type must be right
// first, which HUDVariableEditorBase::OnAfterLoad sees to for the HUD's entries.
int CollectableData::CurrentValue() const
{
    return CollectableManager::Instance()->GetCollectable(Type);
}

namespace RavixSDK
{
REGISTER_TYPE(GameConfig);

// Shops has to exist before OnCreated, which reaches through the pointer to fill the shop handles.
GameConfig::GameConfig() : Shops(std::make_shared<Ravix::Game::Shops::ShopEditor>()) {}

void GameConfig::OnCreated()
{
    // The fold runs once per handle, in argument order. A handle that has an asset keeps it, and
    // an empty one gets a new asset of its own type. With Skins found and Weapons missing, for
    // example, Skins stays as it is and Weapons receives an empty WeaponVariableEditor.
    const auto fill = []<class... T>(Handle<T>&... io_Assets) {
        ((io_Assets = io_Assets ? io_Assets.Get() : Resources::Create<T>()), ...);
    };
    fill(GamePlay.Skins, GamePlay.Weapons, GamePlay.FightCards, GamePlay.Animations);
    fill(Shops->SkinShop, Shops->WeaponShop, Shops->FightCardShop, Shops->DeckShop);
}

// Only the opponents' section is checked here. Ai is a public pointer that may have been cleared,
// so it is tested before use.
void GameConfig::OnValidate()
{
    if (GamePlay.Ai)
        GamePlay.Ai->Validate();
}

// Camera and Haptic are not listed, as their types have no fields. A setting added to either needs
// an entry here as well as a Describe of its own.
void GameConfig::Describe(Fields<GameConfig>& i_Fields)
{
    i_Fields.Add("Debug", &GameConfig::Debug)
        .Add("Input", &GameConfig::Input)
        .Add("Levels", &GameConfig::Levels)
        .Add("GamePlay", &GameConfig::GamePlay)
        .Add("HUD", &GameConfig::HUD)
        .Add("Menus", &GameConfig::Menus)
        .Add("Player", &GameConfig::Player)
        .Add("Audio", &GameConfig::Audio)
        .Add("Shops", &GameConfig::Shops);
}

// Makes the five sections held by shared_ptr. Skins, Weapons, FightCards and Animations are assets
// held by Handle and stay empty here; GameConfig::OnCreated replaces those still missing.
GamePlayVariableEditor::GamePlayVariableEditor()
{
    Characters = std::make_shared<Ravix::Game::Datas::CharacterDataEditor>();
    Ai = std::make_shared<Ravix::Game::Datas::AIDataVariableEditor>();
    UI = std::make_shared<Ravix::Game::Datas::UIVariableEditor>();
    Tutorial = std::make_shared<Ravix::Game::Datas::TutorialVariableEditor>();
    Leaderboard = std::make_shared<Ravix::Game::Datas::LeaderboardDataEditor>();
}

void GamePlayVariableEditor::Describe(Fields<GamePlayVariableEditor>& i_Fields)
{
    i_Fields.Add("Characters", &GamePlayVariableEditor::Characters)
        .Add("Ai", &GamePlayVariableEditor::Ai)
        .Add("Skins", &GamePlayVariableEditor::Skins)
        .Add("Weapons", &GamePlayVariableEditor::Weapons)
        .Add("FightCards", &GamePlayVariableEditor::FightCards)
        .Add("Leaderboard", &GamePlayVariableEditor::Leaderboard)
        .Add("Tutorial", &GamePlayVariableEditor::Tutorial)
        .Add("UI", &GamePlayVariableEditor::UI)
        .Add("Animations", &GamePlayVariableEditor::Animations);
}

void DebugVariablesEditor::describeLaterFields(Fields<DebugVariablesEditor>& i_Fields)
{
    // The action ignores the section it is given and reads the weapons through
    // GameConfig::Instance(). It needs the Weapons handle to be filled, which OnCreated ensures
    // even when the file of weapons is missing.
    i_Fields.Add("m_Cards", &DebugVariablesEditor::m_Cards).Action("WeaponNames", [](DebugVariablesEditor&) {
        Log::Info("m_Weapon is one of {}", fmt::join(GameConfig::Instance()->GamePlay.Weapons->GetWeaponNames(), ", "));
    });
}

// Split from LevelVariablesEditor::Describe because the stage type is only declared where that
// method is defined. Its header is included here.
void LevelVariablesEditor::describeLaterFields(Fields<LevelVariablesEditor>& i_Fields)
{
    i_Fields.Add("Stages", &LevelVariablesEditor::Stages);
}

// ColletableData is spelled the same way in the text name and in the member, so a change to one
// spelling has to take in the other and any content that uses it.
void HUDVariableEditorBase::Describe(Fields<HUDVariableEditorBase>& i_Fields)
{
    i_Fields.Add("AnimationData", &HUDVariableEditorBase::AnimationData)
        .Add("IsUseCollectables", &HUDVariableEditorBase::IsUseCollectables)
        .Add("ColletableData", &HUDVariableEditorBase::ColletableData);
}

// WinAnimStates holds shared pointers to AnimationStateData, whose full type comes from the
// animation header included above.
void PlayerVariablesEditor::Describe(Fields<PlayerVariablesEditor>& i_Fields)
{
    i_Fields.Add("EnergyCoolDown", &PlayerVariablesEditor::EnergyCoolDown)
        .Add("EnergyRecovery", &PlayerVariablesEditor::EnergyRecovery)
        .Add("MinMagnitude", &PlayerVariablesEditor::MinMagnitude)
        .Add("BufferWindow", &PlayerVariablesEditor::BufferWindow)
        .Add("WinAnimStates", &PlayerVariablesEditor::WinAnimStates);
}

// Describes the emitter template and one mixer for each kind of sound: effects, music, ambience
// and interface.
void AudioVariablesEditorBase::Describe(Fields<AudioVariablesEditorBase>& i_Fields)
{
    i_Fields.Add("EmitterTemplate", &AudioVariablesEditorBase::EmitterTemplate)
        .Add("SoundEffectMixer", &AudioVariablesEditorBase::SoundEffectMixer)
        .Add("MusicMixer", &AudioVariablesEditorBase::MusicMixer)
        .Add("AmbientMixer", &AudioVariablesEditorBase::AmbientMixer)
        .Add("UIMixer", &AudioVariablesEditorBase::UIMixer);
}
}

/*
 * Holds the settings that ease the first levels and tells whether the current level is one of
 * them. Callers ask IsTutorialLevel first and read the values through Get only when it says yes.
 */
#include "fighters/settings/TutorialVariableEditor.h"

#include "engine/core/data/Fields.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"

namespace Ravix::Game::Datas
{
void TutorialVariableEditor::Describe(Fields<TutorialVariableEditor>& i_Fields)
{
    i_Fields.Add("DamageFromAI", &TutorialVariableEditor::DamageFromAI)
        .Add("DamageFromPlayer", &TutorialVariableEditor::DamageFromPlayer)
        .Add("EnergyUse", &TutorialVariableEditor::EnergyUse)
        .Add("TutorialDifficulty", &TutorialVariableEditor::TutorialDifficulty);
}

const TutorialVariableEditor& TutorialVariableEditor::Get()
{
    return *RavixSDK::GameConfig::Instance()->GamePlay.Tutorial;
}

bool TutorialVariableEditor::IsTutorialLevel()
{
    const RavixSDK::StorageManager* storage = RavixSDK::StorageManager::Instance();
    // Without a storage manager no level counts as a tutorial, so the ordinary settings apply.
    // With LastLevel at 2, level 2 still counts and level 3 doesn't.
    return storage && storage->CurrentLevel() <= LastLevel;
}
}

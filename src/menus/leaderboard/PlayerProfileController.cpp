/*
 * Ties a text field to the stored player name. Enabling loads the name into the field and then
 * listens for edits; each edit is cleaned and goes to both the field and the storage.
 */
#include "menus/leaderboard/PlayerProfileController.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/controls/TextField.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "match/records/LeaderboardDataEditor.h"

using namespace RavixSDK;

namespace Ravix::Game::UIs
{
REGISTER_TYPE(PlayerProfileController);

void PlayerProfileController::Describe(Fields<PlayerProfileController>& i_Fields)
{
    i_Fields.Add("m_NameField", &PlayerProfileController::m_NameField);
}

void PlayerProfileController::OnEnabled()
{
    if (!m_NameField)
        return;
    // Loaded before subscribing, and set without notifying, so that filling the field doesn't
    // count as an edit and overwrite the save.
    load();
    m_NameField->OnValueChanged.Subscribe(this, &PlayerProfileController::onTextFieldChanged);
}

void PlayerProfileController::OnDisabled()
{
    if (m_NameField)
        m_NameField->OnValueChanged.Clear();
}

void PlayerProfileController::load()
{
    using Ravix::Game::Datas::LeaderboardDataEditor;
    StorageManager* storage = StorageManager::Instance();
    // An empty stored name is replaced in the storage itself, so other readers get the default
    // too.
    if (storage->PlayerStoredName().empty())
        storage->SetPlayerStoredName(LeaderboardDataEditor::DefaultName);
    // The save keeps what it holds until a name is typed.
    m_NameField->SetTextWithoutNotify(
        GameConfig::Instance()->GamePlay.Leaderboard->ShownName(storage->PlayerStoredName()));
}

void PlayerProfileController::onTextFieldChanged(const std::string& i_Text)
{
    // The field and the storage get the same cleaned text, so what the player sees is what is
    // kept.
    const std::string name = GameConfig::Instance()->GamePlay.Leaderboard->CleanName(i_Text);
    m_NameField->SetText(name);
    StorageManager::Instance()->SetPlayerStoredName(name);
}
}

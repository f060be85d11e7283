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

namespace
{
bool IsLetterOrDigit(char i_Char)
{
    return (i_Char >= 'a' && i_Char <= 'z') || (i_Char >= 'A' && i_Char <= 'Z') || (i_Char >= '0' && i_Char <= '9');
}
}

void PlayerProfileController::Describe(Fields<PlayerProfileController>& i_Fields)
{
    i_Fields.Add("m_NameField", &PlayerProfileController::m_NameField);
}

void PlayerProfileController::OnEnabled()
{
    if (!m_NameField)
        return;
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
    StorageManager* storage = StorageManager::Instance();
    if (storage->PlayerStoredName().empty())
        storage->SetPlayerStoredName("PLAYER 1");
    m_NameField->SetTextWithoutNotify(storage->PlayerStoredName());
}

void PlayerProfileController::onTextFieldChanged(const std::string& i_Text)
{
    const int maxLength = GameConfig::Instance()->GamePlay.Leaderboard->MaxNameLength();
    std::string name;
    for (const char character : i_Text)
        if (IsLetterOrDigit(character) && std::ssize(name) < maxLength)
            name += character;
    m_NameField->SetText(name);
    StorageManager::Instance()->SetPlayerStoredName(name);
}
}

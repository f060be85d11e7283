#include "match/records/CharacterFightData.h"

#include "fighters/character/BuildData.h"
#include "fighters/character/TCharacter.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "match/records/LeaderboardDataEditor.h"

namespace Ravix::Game::Datas
{
namespace
{
constexpr int LastTrainingLevel = 2;

std::string NameFor(const Characters::TCharacter& i_Character)
{
    const RavixSDK::StorageManager* storage = RavixSDK::StorageManager::Instance();
    const LeaderboardDataEditor& names = *RavixSDK::GameConfig::Instance()->GamePlay.Leaderboard;
    if (i_Character.IsPlayer())
        return names.ShownName(storage->PlayerStoredName());
    if (storage->CurrentLevel() > LastTrainingLevel)
        return names.GetRandomNames();
    return "Training Bot";
}
}

CharacterFightData CharacterFightData::Create(Characters::TCharacter& i_Character)
{
    return {.Character = &i_Character, .CharacterName = NameFor(i_Character)};
}

bool CharacterFightData::IsPlayer() const
{
    return Character && Character->IsPlayer();
}

const Skins::SkinConfig* CharacterFightData::Skin() const
{
    return Character && Character->BuildData() ? Character->BuildData()->GetSkinConfig() : nullptr;
}
}

/*
 * Creates the record of one fighter and answers questions about that fighter later. Create picks a
 * name by who the fighter is and how far the player has come, then sets it apart from the names
 * already given. The caller has to add each new name to the list before it creates the next
 * record.
 */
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
constexpr std::string_view TrainingName = "Training Bot";

std::string NameFor(const Characters::TCharacter& i_Character, const std::vector<std::string>& i_Taken)
{
    const RavixSDK::StorageManager* storage = RavixSDK::StorageManager::Instance();
    const LeaderboardDataEditor& names = *RavixSDK::GameConfig::Instance()->GamePlay.Leaderboard;
    if (i_Character.IsPlayer())
        return names.ShownName(storage->PlayerStoredName());
    // Levels up to and including 2 fall through to the training name; from level 3 on the names
    // are drawn.
    if (storage->CurrentLevel() > LastTrainingLevel)
        return names.GetRandomNames(i_Taken);
    return std::string(TrainingName);
}

/// A name that another fighter has already gets the first number that sets it apart, as "Quibbo 2".
std::string Unique(const std::string& i_Name, const std::vector<std::string>& i_Taken)
{
    const auto isTaken = [&i_Taken](const std::string& i_Each) {
        return std::ranges::find(i_Taken, i_Each) != i_Taken.end();
    };
    // An empty name stays empty instead of turning into a bare number.
    if (i_Name.empty() || !isTaken(i_Name))
        return i_Name;
    // Ends because the list is finite: with "Quibbo" and "Quibbo 2" taken, the result is "Quibbo
    // 3".
    for (size_t number = 2;; ++number)
        if (std::string numbered = fmt::format("{} {}", i_Name, number); !isTaken(numbered))
            return numbered;
}
}

CharacterFightData CharacterFightData::Create(Characters::TCharacter& i_Character,
                                              const std::vector<std::string>& i_Taken)
{
    // Every opponent of the training levels is the training bot, however many there are.
    std::string name = NameFor(i_Character, i_Taken);
    // Numbering is still needed after a draw, because GetRandomNames repeats a taken name once
    // none is free.
    return {.Character = &i_Character, .CharacterName = name == TrainingName ? name : Unique(name, i_Taken)};
}

bool CharacterFightData::IsPlayer() const
{
    return Character && Character->IsPlayer();
}

const Skins::SkinConfig* CharacterFightData::Skin() const
{
    // The build data is tested too, as a fighter may be there without any.
    return Character && Character->BuildData() ? Character->BuildData()->GetSkinConfig() : nullptr;
}
}

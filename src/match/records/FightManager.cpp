/*
 * Follows a match through events and keeps the score of its fighters. The spawn event fills the
 * records and sets the place counter to their number, take-downs raise the attacker's count, and
 * each death uses up the worst place left. GetFightData gives the remaining places to the
 * survivors, and a game reset empties everything.
 */
#include "match/records/FightManager.h"

#include "engine/core/data/Fields.h"
#include "fighters/pilots/ShortcutPlayer.h"
#include "framework/loop/GameManagerBase.h"
#include "match/CharacterManager.h"

namespace Ravix::Game::Managers
{
using Characters::TCharacter;
using Datas::CharacterFightData;
using RavixSDK::GameManagerBase;

REGISTER_TYPE(FightManager);

void FightManager::OnEnabled()
{
    GameManagerBase::OnGameReset.Subscribe(this, &FightManager::onGameReset);
    CharacterManager::OnCharactersSpawned.Subscribe(this, &FightManager::onAllCharactersSpawned);
    EventManager::OnCharacterTakeDown::Register(this, &FightManager::onCharacterTakeDown);
    EventManager::CharacterDeathEvent::Register(this, &FightManager::onCharacterDeath);
}

void FightManager::OnDisabled()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &FightManager::onGameReset);
    CharacterManager::OnCharactersSpawned.Unsubscribe(this, &FightManager::onAllCharactersSpawned);
    EventManager::OnCharacterTakeDown::UnRegister(this, &FightManager::onCharacterTakeDown);
    EventManager::CharacterDeathEvent::UnRegister(this, &FightManager::onCharacterDeath);
}

const CharacterFightData* FightManager::GetPlayerFightData()
{
    return recordOf(Entities::Characters::Players::ShortcutPlayer::GetPlayer());
}

std::vector<CharacterFightData> FightManager::GetFightData()
{
    // This changes the records themselves, not just the copy. A survivor ranked here keeps that
    // place even if it dies later, so asking in mid-match settles the result.
    for (CharacterFightData& record : m_FightData)
        rank(record);
    std::vector<CharacterFightData> records = m_FightData;
    std::ranges::sort(records, {}, &CharacterFightData::Ranking);
    return records;
}

CharacterFightData* FightManager::recordOf(const TCharacter* i_Character)
{
    // The null test matters: a record whose fighter is gone holds null as well and would otherwise
    // match a null argument.
    for (CharacterFightData& record : m_FightData)
        if (i_Character && record.Character.Get() == i_Character)
            return &record;
    return nullptr;
}

void FightManager::rank(CharacterFightData& io_Record)
{
    // A place is given once and then kept. With four records the first death gets 4 and the next
    // 3; the last one gets 1.
    if (io_Record.Ranking == CharacterFightData::Unranked)
        io_Record.Ranking = m_RankCount--;
}

void FightManager::onGameReset()
{
    m_RankCount = -1;
    m_FightData.clear();
}

void FightManager::onAllCharactersSpawned(CharacterManager::CharacterList i_Characters)
{
    m_FightData.clear();
    std::vector<std::string> names;
    for (TCharacter* character : i_Characters)
        if (character)
            names.push_back(m_FightData.emplace_back(CharacterFightData::Create(*character, names)).CharacterName);
    // Counts the records made, so null entries in the list take up no place.
    m_RankCount = static_cast<int>(m_FightData.size());
}

void FightManager::onCharacterTakeDown(TCharacter* i_Attacker, TCharacter* i_Target)
{
    if (CharacterFightData* record = recordOf(i_Attacker); record && i_Target)
        ++record->KnockOutCount;
}

void FightManager::onCharacterDeath(TCharacter* i_Character)
{
    if (CharacterFightData* record = recordOf(i_Character))
        rank(*record);
}
}

#pragma once

#include "framework/services/Singleton.h"
#include "match/records/CharacterFightData.h"

#include <span>

namespace Ravix::Game::Managers
{
/// Keeps a record for each fighter of the match. Places are handed out from the worst up, as fighters die.
class FightManager : public RavixSDK::Singleton<FightManager>
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Null when there is none; otherwise it lasts until the next match or game reset.
    const Datas::CharacterFightData* GetPlayerFightData();
    /// Gives the survivors their places, the earlier spawned the worse, and returns all records, the best first.
    std::vector<Datas::CharacterFightData> GetFightData();

private:
    Datas::CharacterFightData* recordOf(const Characters::TCharacter* i_Character);
    void rank(Datas::CharacterFightData& io_Record);

    void onGameReset();
    void onAllCharactersSpawned(std::span<const Handle<Characters::TCharacter>> i_Characters);
    void onCharacterTakeDown(Characters::TCharacter* i_Attacker, Characters::TCharacter* i_Target);
    void onCharacterDeath(Characters::TCharacter* i_Character);

    std::vector<Datas::CharacterFightData> m_FightData; ///< In the order of spawning.
    int m_RankCount = -1;                               ///< The next place to hand out.
};
}

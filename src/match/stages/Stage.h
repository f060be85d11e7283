#pragma once

#include "framework/utils/GameEnums.h"
#include "match/stages/SpawnPoint.h"

namespace Ravix::Game::Levels
{
/// The arena of one match. The fighters are its children, and go with it.
class Stage : public Component
{
public:
    static void Describe(Fields<Stage>& i_Fields);

    void SetRefs() override;
    /// It needs a point for the player, and opponents who can walk to it.
    void OnValidate() override;

    eStageType StageType() const { return m_Type; }
    /// For analytics: "dojo" for a copy of "Stage_Dojo".
    std::string StageName() const;

    /// Null when no point is the player's.
    SpawnPoint* GetPlayerSpawn() const;
    /// All of the opponents' points; in a brawl, the first and as many others as the level asks for, drawn anew.
    std::vector<SpawnPoint*> GetAISpawns() const;

private:
    std::vector<SpawnPoint*> opponentPoints() const;

    std::vector<Handle<SpawnPoint>> m_AllSpawnPoints;
    eStageType m_Type = eStageType::Versus;
};
}

#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "framework/settings/LaterTypes.h"

#include <vector>

namespace RavixSDK
{
struct LevelVariablesEditorBase
{
};

class LevelVariablesEditor : public LevelVariablesEditorBase
{
public:
    /// How many opponents a brawl has in a range of levels, both ends included.
    struct SkirmashSpawnData
    {
        static void Describe(Fields<SkirmashSpawnData>& i_Fields);
        int GetSpawnCount() const;

        int MinLevel = 0;
        int MaxLevel = 0;
        Vector2Int m_SpawnCount; ///< From the first value up to, but not including, the second.
    };

    static void Describe(Fields<LevelVariablesEditor>& i_Fields);

    /// For the current level; 1 when no entry covers it.
    int GetSpawnCount() const;
    /// For tools: the same count at every level.
    void FixSpawnCount(int i_Count) { m_SkirmashSpawns = {{0, std::numeric_limits<int>::max(), Vector2Int(i_Count)}}; }

    Handle<Ravix::Game::Levels::Stages::StageDataEditor> Stages;

private:
    static void describeLaterFields(Fields<LevelVariablesEditor>& i_Fields);

    std::vector<SkirmashSpawnData> m_SkirmashSpawns;
};
}

/*
 * Describes the level settings and picks how many opponents a brawl gets. The current level comes
 * from StorageManager, the first entry that covers it is chosen, and that entry draws the count at
 * random.
 */
#include "framework/settings/LevelVariablesEditor.h"

#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "framework/storage/StorageManager.h"

namespace RavixSDK
{
void LevelVariablesEditor::SkirmashSpawnData::Describe(Fields<SkirmashSpawnData>& i_Fields)
{
    i_Fields.Add("MinLevel", &SkirmashSpawnData::MinLevel)
        .Add("MaxLevel", &SkirmashSpawnData::MaxLevel)
        .Add("m_SpawnCount", &SkirmashSpawnData::m_SpawnCount);
}

int LevelVariablesEditor::SkirmashSpawnData::GetSpawnCount() const
{
    // With m_SpawnCount at (2, 4) the result is 2 or 3. Repeated calls can differ.
    return Random::Range(m_SpawnCount.x, m_SpawnCount.y);
}

void LevelVariablesEditor::Describe(Fields<LevelVariablesEditor>& i_Fields)
{
    describeLaterFields(i_Fields);
    i_Fields.Add("m_SkirmashSpawns", &LevelVariablesEditor::m_SkirmashSpawns);
}

int LevelVariablesEditor::GetSpawnCount() const
{
    const int level = StorageManager::Instance()->CurrentLevel();
    // The first match wins, so order matters where ranges overlap: with 1 to 5 before 5 to 9,
    // level 5 uses the first.
    for (const SkirmashSpawnData& entry : m_SkirmashSpawns)
        if (entry.MinLevel <= level && level <= entry.MaxLevel)
            return entry.GetSpawnCount();
    return 1;
}
}

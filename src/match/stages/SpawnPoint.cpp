/*
 * Registers the spawn marker and makes its player flag a data field.
 */
#include "match/stages/SpawnPoint.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Levels
{
REGISTER_TYPE(SpawnPoint);

void SpawnPoint::Describe(Fields<SpawnPoint>& i_Fields)
{
    i_Fields.Add("m_IsSpawnPlayer", &SpawnPoint::m_IsSpawnPlayer);
}
}

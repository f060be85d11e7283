/*
 * Gathers the spawn points of an arena, checks that they can be used and hands them out to the
 * player and the opponents. Points are sorted by their player flag alone, and their order in
 * m_AllSpawnPoints decides which is the player's and which opponent comes first. Null entries in
 * that list are skipped throughout.
 */
#include "match/stages/Stage.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/PathFinder.h"
#include "engine/scene/Transform.h"
#include "framework/settings/GameConfig.h"

namespace Ravix::Game::Levels
{
REGISTER_TYPE(Stage);

void Stage::Describe(Fields<Stage>& i_Fields)
{
    i_Fields.Add("m_AllSpawnPoints", &Stage::m_AllSpawnPoints).Add("m_Type", &Stage::m_Type);
}

void Stage::SetRefs()
{
    const std::vector<SpawnPoint*> points = GetComponentsInChildren<SpawnPoint>();
    m_AllSpawnPoints.assign(points.begin(), points.end());
}

void Stage::OnValidate()
{
    const SpawnPoint* player = GetPlayerSpawn();
    const std::vector<SpawnPoint*> opponents = opponentPoints();
    // Without a point at both ends there is no path to test.
    if (!player || opponents.empty())
    {
        Log::Error("{} needs spawn points for the player and for an opponent", Name());
        return;
    }

    const auto* surface = GetComponent<NavMeshSurface>();
    std::unique_ptr<PathFinder> finder;
    // The baked ground is placed at the stage's own position and rotation, to match the positions
    // of the points that are searched between.
    if (surface && surface->Data())
        finder = PathFinder::Create(surface->Data()->Ground(), GetTransform()->Position(), GetTransform()->Rotation());
    for (const SpawnPoint* opponent : opponents)
    {
        // A new path for each opponent keeps the result of one search from counting for the next.
        NavMeshPath path;
        if (finder)
            finder->Find(opponent->MyTransform()->Position(), player->MyTransform()->Position(), path);
        if (path.Status() != eNavMeshPathStatus::Complete)
            Log::Error("{}: there is no way from {} to {}", Name(), opponent->Name(), player->Name());
    }
}

// Cuts out every "Stage_" and "(Clone)", trims blanks at both ends and lowers the case:
// "Stage_Dojo (Clone)" becomes "Dojo ", then "Dojo", then "dojo".
std::string Stage::StageName() const
{
    constexpr std::string_view Blanks = " \t\r\n";
    std::string name = Name();
    for (const std::string_view noise : {"Stage_", "(Clone)"})
        for (size_t at = name.find(noise); at != std::string::npos; at = name.find(noise, at))
            name.erase(at, noise.size());
    // In a name of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole name
    // is erased.
    name.erase(name.find_last_not_of(Blanks) + 1);
    name.erase(0, name.find_first_not_of(Blanks));
    // The letter is taken as unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char i_Letter) { return std::tolower(i_Letter); });
    return name;
}

SpawnPoint* Stage::GetPlayerSpawn() const
{
    for (SpawnPoint* point : m_AllSpawnPoints)
        if (point && point->IsSpawnPlayer())
            return point;
    return nullptr;
}

std::vector<SpawnPoint*> Stage::GetAISpawns() const
{
    std::vector<SpawnPoint*> candidates = opponentPoints();
    if (m_Type != eStageType::Skirmash)
        return candidates;

    const int count = RavixSDK::GameConfig::Instance()->Levels.GetSpawnCount();
    std::vector<SpawnPoint*> drawn;
    // Each drawn point leaves the candidates, so none comes twice. With a count of 3 and five
    // candidates, the first is taken and two of the other four are drawn; with only two
    // candidates, both are returned.
    while (std::ssize(drawn) < count && !candidates.empty())
    {
        const size_t index = drawn.empty() ? 0 : Random::Index(candidates.size());
        drawn.push_back(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<ptrdiff_t>(index));
    }
    return drawn;
}

std::vector<SpawnPoint*> Stage::opponentPoints() const
{
    std::vector<SpawnPoint*> points;
    for (SpawnPoint* point : m_AllSpawnPoints)
        if (point && !point->IsSpawnPlayer())
            points.push_back(point);
    return points;
}
}

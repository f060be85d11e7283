/*
 * Compares two small depth grids, one of the target and one of the player, laid over the target's
 * box in the viewport. Measure projects and rasterises the target first, as its points define the
 * box, and then the player into the same box. Sample collects one share per call, and Percentile
 * reads the collection. The projected body is a single shared buffer, so each project has to be
 * followed by its rasterise before the next fighter is projected.
 */
#include "devtools/measuring/TargetOcclusion.h"

#include "engine/render/Camera.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/pilots/ShortcutPlayer.h"
#include "match/CharacterManager.h"

using Ravix::Game::Characters::TCharacter;

namespace
{
constexpr float NearestDepth = 0.05f; ///< Metres; triangles with a corner nearer than this are left out.

}

std::optional<float> TargetOcclusion::Measure(const Camera& i_Camera, const TCharacter& i_Player)
{
    // The primary target may be missing, or be an object that is no fighter; both cases fall
    // through to the nearest opponent.
    const SceneObject* target = i_Player.GetCombat() ? i_Player.GetCombat()->GetTargets().Primary() : nullptr;
    const TCharacter* fighter = target ? target->GetComponent<TCharacter>() : nullptr;
    if (!fighter)
        fighter =
            Ravix::Game::Managers::CharacterManager::Instance()->NearestOpponent(i_Player.GetTransform()->Position());
    return fighter ? Measure(i_Camera, i_Player, *fighter) : std::nullopt;
}

std::optional<float> TargetOcclusion::Measure(const Camera& i_Camera, const TCharacter& i_Player,
                                              const TCharacter& i_Target)
{
    project(i_Camera, i_Target);
    Vector2 low{Math::Infinity};
    Vector2 high{-Math::Infinity};
    float nearest = Math::Infinity;
    float furthest = 0.0f;
    for (const Vector3& point : m_Points)
        if (point.z > NearestDepth)
        {
            low = glm::min(low, Vector2(point));
            high = glm::max(high, Vector2(point));
            nearest = std::min(nearest, point.z);
            furthest = std::max(furthest, point.z);
        }
    // The box is clipped to the screen, which runs from 0 to 1. A target wholly outside, or with
    // no usable point, leaves it empty or inverted, and there is nothing to measure.
    m_BoxLow = glm::max(low, Vector2(0.0f));
    m_BoxHigh = glm::min(high, Vector2(1.0f));
    if (m_BoxHigh.x <= m_BoxLow.x || m_BoxHigh.y <= m_BoxLow.y)
        return std::nullopt;

    // Where the target's own body doesn't reach, the box stands at the target's middle depth.
    m_TargetDepths.assign(Cells * Cells, (nearest + furthest) / 2.0f);
    rasterise(m_TargetDepths);
    project(i_Camera, i_Player);
    // Infinity marks a cell that the player doesn't reach; it is never less than the target's
    // depth, so it never counts as covered.
    m_PlayerDepths.assign(Cells * Cells, Math::Infinity);
    rasterise(m_PlayerDepths);

    int covered = 0;
    for (size_t cell = 0; cell < m_PlayerDepths.size(); ++cell)
        covered += m_PlayerDepths[cell] < m_TargetDepths[cell] ? 1 : 0;
    // The share is of the whole box, gaps around the target's body included: 512 covered cells of
    // 1024 give 0.5.
    return static_cast<float>(covered) / static_cast<float>(Cells * Cells);
}

void TargetOcclusion::Sample()
{
    const Camera* camera = Camera::Main();
    const TCharacter* player = Ravix::Game::Entities::Characters::Players::ShortcutPlayer::GetPlayer();
    if (camera && player && !player->IsDead())
        if (const std::optional<float> share = Measure(*camera, *player))
            m_Shares.push_back(*share);
}

float TargetOcclusion::Percentile(int i_Percent)
{
    if (m_Shares.empty())
        return 0.0f;
    // This reorders the kept shares, so Shares no longer gives them in the order of sampling
    // afterwards.
    std::ranges::sort(m_Shares);
    // The division rounds down to a share that was really measured: of 11 shares, 90 percent takes
    // index 10 * 90 / 100 = 9. i_Percent must lie from 0 to 100 to stay within the list.
    return m_Shares[(m_Shares.size() - 1) * static_cast<size_t>(i_Percent) / 100];
}

void TargetOcclusion::project(const Camera& i_Camera, const TCharacter& i_Fighter)
{
    m_Body.Gather(i_Fighter);
    m_Points.clear();
    for (const Vector3& point : m_Body.Points)
        m_Points.push_back(i_Camera.WorldToViewportPoint(point));
}

void TargetOcclusion::rasterise(std::vector<float>& io_Depths) const
{
    const Vector2 cellSize = (m_BoxHigh - m_BoxLow) / static_cast<float>(Cells);
    // Half a cell is taken off because ForEachCoveredCell counts from the centre of the first
    // cell, not from the box's corner.
    const auto cellOf = [&](const Vector2& i_Point) { return (i_Point - m_BoxLow) / cellSize - 0.5f; };
    for (size_t i = 0; i + 2 < m_Body.Triangles.size(); i += 3)
    {
        const Vector3& a = m_Points[m_Body.Triangles[i]];
        const Vector3& b = m_Points[m_Body.Triangles[i + 1]];
        const Vector3& c = m_Points[m_Body.Triangles[i + 2]];
        if (std::min({a.z, b.z, c.z}) <= NearestDepth)
            continue;
        ForEachCoveredCell(cellOf(a), cellOf(b), cellOf(c), Vector2Int(Cells),
                           [&](size_t i_X, size_t i_Y, const Vector3& i_Weights) {
                               float& depth = io_Depths[i_Y * Cells + i_X];
                               depth = std::min(depth, i_Weights.x * a.z + i_Weights.y * b.z + i_Weights.z * c.z);
                           });
    }
}

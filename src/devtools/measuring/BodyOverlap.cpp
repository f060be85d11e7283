/*
 * Measures the shared volume of two posed fighters by numerical integration over x and z. Volume
 * gathers both bodies, cuts the grid down to the rectangle where their footprints overlap, and has
 * cross fill one list of heights per column for each body. SharedLength then turns each pair of
 * lists into a length along y. The grid's corner and counts are members that cross reads, so
 * Volume sets them first.
 */
#include "devtools/measuring/BodyOverlap.h"

#include "fighters/character/TCharacter.h"

namespace
{
/// In x and z.
std::pair<Vector2, Vector2> Footprint(const PosedBody& i_Body)
{
    // Starting from inverted infinities lets the first point set both corners. A body without
    // points keeps them inverted, which Volume sees as a negative overlap and answers with 0.
    Vector2 low{Math::Infinity};
    Vector2 high{-Math::Infinity};
    for (const Vector3& point : i_Body.Points)
    {
        low = glm::min(low, Vector2(point.x, point.z));
        high = glm::max(high, Vector2(point.x, point.z));
    }
    return {low, high};
}

/// The length that the spans of both columns share; a lone last crossing, where a mesh has a hole, opens no span.
float SharedLength(std::vector<float>& io_A, std::vector<float>& io_B)
{
    // Crossings arrive in triangle order, so they must be sorted before neighbours can be paired
    // into spans.
    std::ranges::sort(io_A);
    std::ranges::sort(io_B);
    float length = 0.0f;
    // Spans 0 to 2 and 1.5 to 3 share min(2, 3) - max(0, 1.5) = 0.5; spans that lie apart give a
    // negative difference, which counts as 0.
    for (size_t a = 0; a + 1 < io_A.size(); a += 2)
        for (size_t b = 0; b + 1 < io_B.size(); b += 2)
            length += std::max(0.0f, std::min(io_A[a + 1], io_B[b + 1]) - std::max(io_A[a], io_B[b]));
    return length;
}
}

float BodyOverlap::Volume(const Ravix::Game::Characters::TCharacter& i_A,
                          const Ravix::Game::Characters::TCharacter& i_B)
{
    m_A.Gather(i_A);
    m_B.Gather(i_B);
    const auto [lowA, highA] = Footprint(m_A);
    const auto [lowB, highB] = Footprint(m_B);
    m_Low = glm::max(lowA, lowB);
    const Vector2 size = glm::min(highA, highB) - m_Low;
    if (size.x <= 0.0f || size.y <= 0.0f)
        return 0.0f;

    // Rounded up so that the grid reaches the far edge: an overlap 0.41 wide takes 21 columns.
    m_Across = static_cast<int>(std::ceil(size.x / Cell));
    m_Deep = static_cast<int>(std::ceil(size.y / Cell));
    for (auto* columns : {&m_CrossingsA, &m_CrossingsB})
    {
        columns->resize(static_cast<size_t>(m_Across * m_Deep));
        // Clearing each column rather than the outer list keeps the inner buffers for the next
        // call.
        for (std::vector<float>& column : *columns)
            column.clear();
    }
    cross(m_A, m_CrossingsA);
    cross(m_B, m_CrossingsB);

    float length = 0.0f;
    for (size_t column = 0; column < m_CrossingsA.size(); ++column)
        length += SharedLength(m_CrossingsA[column], m_CrossingsB[column]);
    // Each column stands for a square of Cell by Cell, so a summed length of 0.5 gives 0.5 * 0.02
    // * 0.02 = 0.0002.
    return length * Cell * Cell;
}

void BodyOverlap::cross(const PosedBody& i_Body, std::vector<std::vector<float>>& o_Columns) const
{
    // In columns, from the centre of the first.
    const auto columnOf = [&](const Vector3& i_Point) { return (Vector2(i_Point.x, i_Point.z) - m_Low) / Cell - 0.5f; };
    for (size_t i = 0; i + 2 < i_Body.Triangles.size(); i += 3)
    {
        const Vector3& a = i_Body.Points[i_Body.Triangles[i]];
        const Vector3& b = i_Body.Points[i_Body.Triangles[i + 1]];
        const Vector3& c = i_Body.Points[i_Body.Triangles[i + 2]];
        ForEachCoveredCell(columnOf(a), columnOf(b), columnOf(c), Vector2Int(m_Across, m_Deep),
                           [&](size_t i_X, size_t i_Z, const Vector3& i_Weights) {
                               // The weights that place the column's centre inside the triangle in
                               // x and z also blend the corners' y into the height there.
                               o_Columns[i_Z * static_cast<size_t>(m_Across) + i_X].push_back(
                                   i_Weights.x * a.y + i_Weights.y * b.y + i_Weights.z * c.y);
                           });
    }
}

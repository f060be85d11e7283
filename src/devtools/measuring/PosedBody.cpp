/*
 * Supplies the geometry that the measuring tools share: Gather joins a fighter's enabled skinned
 * meshes into one list of points and triangles, and ForEachCoveredCell finds the grid cells under
 * one flat triangle. The two don't call each other; a caller projects the gathered points to two
 * dimensions in between.
 */
#include "devtools/measuring/PosedBody.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "fighters/character/TCharacter.h"

void PosedBody::Gather(const Ravix::Game::Characters::TCharacter& i_Fighter)
{
    Points.clear();
    Triangles.clear();
    for (SkinnedMeshRenderer* body : i_Fighter.GetComponentsInChildren<SkinnedMeshRenderer>())
    {
        const Mesh* mesh = body->SharedMesh();
        if (!mesh || !body->IsEnabled())
            continue;
        // Each mesh counts its indices from 0, so they are shifted by the points already gathered:
        // after a mesh of 100 points, index 3 of the next becomes 103.
        const auto first = static_cast<uint32_t>(Points.size());
        body->AppendWorldVertices(Points);
        for (const uint32_t index : mesh->Data().Indices)
            if (first + index < Points.size())
                Triangles.push_back(first + index);
    }
}

namespace
{
float Cross(const Vector2& i_A, const Vector2& i_B, const Vector2& i_C)
{
    // Twice the signed area of the triangle, with the sign telling which way round its corners
    // run.
    return (i_B.x - i_A.x) * (i_C.y - i_A.y) - (i_B.y - i_A.y) * (i_C.x - i_A.x);
}
}

void ForEachCoveredCell(const Vector2& i_A, const Vector2& i_B, const Vector2& i_C, const Vector2Int& i_Cells,
                        FunctionRef<void(size_t i_X, size_t i_Y, const Vector3& i_Weights)> i_Visit)
{
    const float area = Cross(i_A, i_B, i_C);
    if (std::abs(area) < 1e-9f || i_Cells.x <= 0 || i_Cells.y <= 0)
        return;
    // Clamping to the grid keeps x and y from going negative before they are cast to size_t, and
    // leaves the loops empty for a triangle wholly outside.
    const Vector2 low = glm::max(glm::ceil(glm::min(glm::min(i_A, i_B), i_C)), Vector2(0.0f));
    const Vector2 high = glm::min(glm::floor(glm::max(glm::max(i_A, i_B), i_C)), Vector2(i_Cells - 1));
    for (float y = low.y; y <= high.y; ++y)
        for (float x = low.x; x <= high.x; ++x)
        {
            const Vector2 cell{x, y};
            // Dividing by the signed area cancels the winding, so triangles facing either way are
            // covered. For corners (0,0), (4,0) and (0,4), the area is 16 and cell (1,1) gets the
            // weights 0.5, 0.25 and 0.25. A centre right on an edge counts as covered.
            const float a = Cross(i_B, i_C, cell) / area;
            const float b = Cross(i_C, i_A, cell) / area;
            const float c = 1.0f - a - b;
            if (a >= 0.0f && b >= 0.0f && c >= 0.0f)
                i_Visit(static_cast<size_t>(x), static_cast<size_t>(y), Vector3(a, b, c));
        }
}

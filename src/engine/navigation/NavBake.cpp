/*
 * Turns loose triangles into walkable polygons with Recast. The settings become whole cells, the
 * triangles are drawn into a grid of solid spans, and filters unmark what an agent can't stand on.
 * The rest is shrunk by the agent's radius, split into regions, outlined and cut into polygons.
 * Each step reads what the one before it filled, so their order is fixed, and a failure in the
 * library ends the bake with no result.
 */
#include "engine/navigation/NavBake.h"

#include "engine/core/data/Fields.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/Recast.h>

#include <memory>

namespace
{
constexpr float MinCell = 0.01f;
// 16,777,216 columns: at 0.1 m a cell, a square of about 409 m a side.
constexpr float MaxCells = 4096.0f * 4096.0f;
constexpr float MinIslandArea = 1.0f;   ///< Square metres.
constexpr float MaxOutlineError = 1.0f; ///< Cells.

// Ties a library object to its own free function, so that the early returns release it too.
template <typename T>
auto Own(T* i_Object, void (*i_Free)(T*))
{
    return std::unique_ptr<T, void (*)(T*)>(i_Object, i_Free);
}

NavPolygons ToPolygons(const rcPolyMesh& i_Mesh)
{
    // The library's surface is the top of the cell that the ground lies in.
    NavPolygons result{glm::make_vec3(i_Mesh.bmin) + Down * i_Mesh.ch, i_Mesh.cs, i_Mesh.ch, {}, {}};
    for (int i = 0; i < i_Mesh.nverts; ++i)
        result.Vertices.emplace_back(glm::make_vec3(i_Mesh.verts + i * 3));
    for (int i = 0; i < i_Mesh.npolys; ++i)
    {
        std::vector<int>& polygon = result.Polygons.emplace_back();
        // Each polygon takes nvp corner indices and then nvp neighbours, so 12 values for 6
        // corners; the library's null index becomes None in both halves.
        for (const unsigned short index : std::span(i_Mesh.polys + i * i_Mesh.nvp * 2, i_Mesh.nvp * 2))
            polygon.push_back(index == RC_MESH_NULL_IDX ? NavPolygons::None : index);
    }
    return result;
}
}

void NavBakeSettings::Describe(Fields<NavBakeSettings>& i_Fields)
{
    i_Fields.Add("AgentRadius", &NavBakeSettings::AgentRadius)
        .Add("AgentHeight", &NavBakeSettings::AgentHeight)
        .Add("StepHeight", &NavBakeSettings::StepHeight)
        .Add("MaxSlope", &NavBakeSettings::MaxSlope)
        .Add("CellSize", &NavBakeSettings::CellSize)
        .Add("CellHeight", &NavBakeSettings::CellHeight);
}

std::optional<NavPolygons> BakeNavPolygons(std::span<const Collision::Triangle> i_Triangles,
                                           const NavBakeSettings& i_Settings)
{
    // A zero or negative size would break the divisions below.
    const float cell = std::max(i_Settings.CellSize, MinCell);
    const float cellHeight = std::max(i_Settings.CellHeight, MinCell);
    const int radius = Math::RoundToInt(i_Settings.AgentRadius / cell);
    // Rounded up, so that a gap slightly too low is never taken as high enough. With the default
    // settings radius, height and step are 4, 38 and 6 cells.
    const int height = Math::CeilToInt(i_Settings.AgentHeight / cellHeight);
    const int step = Math::RoundToInt(i_Settings.StepHeight / cellHeight);

    Vector3 min(Math::Infinity), max(-Math::Infinity);
    for (const Collision::Triangle& triangle : i_Triangles)
    {
        min = glm::min(glm::min(min, triangle.A), glm::min(triangle.B, triangle.C));
        max = glm::max(glm::max(max, triangle.A), glm::max(triangle.B, triangle.C));
    }
    max.y += i_Settings.AgentHeight;
    const Vector3 cells = glm::ceil((max - min) / cell);
    // Checked before the grid is allocated, and as floats, so that a huge product can't overflow
    // an int.
    if (i_Triangles.empty() || cells.x * cells.z > MaxCells)
        return std::nullopt;

    rcContext context(false);
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, static_cast<int>(cells.x), static_cast<int>(cells.z), &min.x, &max.x,
                             cell, cellHeight))
        return std::nullopt;

    // The y of a unit normal is the cosine of the slope, so 45 degrees asks for at least 0.707.
    const float minGroundNormal = std::cos(i_Settings.MaxSlope * Math::DegToRad);
    for (const Collision::Triangle& triangle : i_Triangles)
    {
        // The sign is dropped, so the winding of a triangle doesn't matter.
        const bool isGround = std::abs(Normalized(triangle.AreaNormal()).y) >= minGroundNormal;
        // Triangles that are too steep are drawn as well: they can't be stood on, but still take
        // up space.
        if (!rcRasterizeTriangle(&context, &triangle.A.x, &triangle.B.x, &triangle.C.x,
                                 isGround ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, step))
            return std::nullopt;
    }
    // Must come before the ledge filter: it marks low obstacles within a step's height as walkable
    // again, which would undo that filter's work.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterLedgeSpans(&context, height, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const int minIsland = Math::CeilToInt(MinIslandArea / (cell * cell));
    // Stops at the first step that fails. Eroding comes before the regions, so that polygons keep
    // the agent's centre a radius from walls and edges. With 0.1 m cells, lone regions under 100
    // cells are dropped and those under 400 are merged into neighbours where possible.
    const bool isBuilt = rcBuildCompactHeightfield(&context, height, step, *solid, *open) &&
                         rcErodeWalkableArea(&context, radius, *open) && rcBuildDistanceField(&context, *open) &&
                         rcBuildRegions(&context, *open, 0, minIsland, minIsland * 4) &&
                         rcBuildContours(&context, *open, MaxOutlineError, 0, *outlines) &&
                         rcBuildPolyMesh(&context, *outlines, NavPolygons::MaxCorners, *mesh);
    if (!isBuilt || mesh->npolys == 0)
        return std::nullopt;
    return ToPolygons(*mesh);
}

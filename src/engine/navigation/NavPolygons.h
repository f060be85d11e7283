#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

#include <vector>

/// Walkable ground as convex polygons whose corners lie on a grid.
struct NavPolygons
{
    static constexpr size_t MaxCorners = 6;
    /// Marks an unused corner, and an edge with no neighbour.
    static constexpr int None = -1;

    static void Describe(Fields<NavPolygons>& i_Fields);
    bool operator==(const NavPolygons&) const = default;

    Vector3 Origin = Zero;
    float CellSize = 0.1f;
    float CellHeight = 0.05f;
    std::vector<Vector3> Vertices; ///< Whole cells from the origin.
    /// Each has MaxCorners vertex indices, then the polygon across each of its edges.
    std::vector<std::vector<int>> Polygons;
};

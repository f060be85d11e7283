/*
 * Loads baked polygons into a Detour mesh and finds straight-legged paths over it. Create checks
 * the polygons, builds the mesh and then starts the query on it, and gives up at the first
 * failure. Find takes both ends into the mesh's local space, snaps them to the ground, searches
 * for a chain of polygons and pulls it into corners. Those are written straight into the path's
 * fixed array and turned back to world space at the end.
 */
#include "engine/navigation/PathFinder.h"

#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavPolygons.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace
{
// When the search runs out of nodes, it settles for the best way found so far, which gives a
// partial path.
constexpr int MaxSearchNodes = 1024;
constexpr int MaxPathPolygons = 256;
constexpr std::size_t IndicesPerPolygon = NavPolygons::MaxCorners * 2;
/// How far off the ground an end may lie; taller than wide, for fighters that were knocked into the air.
constexpr Vector3 SnapRange{1.5f, 4.0f, 1.5f};

// The library trusts the indices it is given, so each one is checked here first. Passing also
// means that there is at least one vertex, whose address Load takes.
bool IsWellFormed(const NavPolygons& i_Ground)
{
    for (const std::vector<int>& polygon : i_Ground.Polygons)
    {
        if (polygon.size() != IndicesPerPolygon)
            return false;
        for (size_t slot = 0; slot < polygon.size(); ++slot)
        {
            const size_t limit = slot < NavPolygons::MaxCorners ? i_Ground.Vertices.size() : i_Ground.Polygons.size();
            // The first three corners are required, so None is refused in slots 0 to 2 and
            // accepted in 3 to 11.
            const bool isUnused = polygon[slot] == NavPolygons::None && slot >= 3;
            // The cast makes a negative index huge, so this one comparison refuses it as well.
            if (!isUnused && static_cast<size_t>(polygon[slot]) >= limit)
                return false;
        }
    }
    return !i_Ground.Polygons.empty() && i_Ground.CellSize > 0.0f;
}

bool Load(const NavPolygons& i_Polygons, dtNavMesh& o_Mesh)
{
    std::vector<glm::u16vec3> vertices;
    vertices.reserve(i_Polygons.Vertices.size());
    // Clamped first, because converting a float that doesn't fit 16 bits is undefined.
    for (const Vector3& vertex : i_Polygons.Vertices)
        vertices.emplace_back(glm::clamp(vertex, 0.0f, 65535.0f));
    std::vector<unsigned short> indices;
    // None, which is -1, narrows to 0xffff, the library's own null index.
    for (const std::vector<int>& polygon : i_Polygons.Polygons)
        indices.insert(indices.end(), polygon.begin(), polygon.end());
    // The default filter passes only polygons with at least one flag set; with 0 no query would
    // find any.
    const std::vector<unsigned short> flags(i_Polygons.Polygons.size(), 1);
    const std::vector<unsigned char> areas(flags.size(), 0);

    Vector3 cells = Zero;
    for (const glm::u16vec3& vertex : vertices)
        cells = glm::max(cells, Vector3(vertex));
    // The farthest corner: cells (100, 4, 50) at 0.1 and 0.05 m lie (10, 0.2, 5) from the origin.
    const Vector3 max =
        i_Polygons.Origin + cells * Vector3(i_Polygons.CellSize, i_Polygons.CellHeight, i_Polygons.CellSize);

    dtNavMeshCreateParams tile{};
    tile.verts = &vertices.front().x;
    tile.vertCount = static_cast<int>(vertices.size());
    tile.polys = indices.data();
    tile.polyFlags = flags.data();
    tile.polyAreas = areas.data();
    tile.polyCount = static_cast<int>(flags.size());
    tile.nvp = NavPolygons::MaxCorners;
    std::copy_n(glm::value_ptr(i_Polygons.Origin), 3, tile.bmin);
    std::copy_n(glm::value_ptr(max), 3, tile.bmax);
    tile.cs = i_Polygons.CellSize;
    tile.ch = i_Polygons.CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size))
        return false;
    // On success the mesh owns the data and frees it; on failure it is still ours to free.
    if (dtStatusSucceed(o_Mesh.init(data, size, DT_TILE_FREE_DATA)))
        return true;
    dtFree(data);
    return false;
}
}

std::unique_ptr<PathFinder> PathFinder::Create(const NavPolygons& i_Polygons, const Vector3& i_Position,
                                               const Quaternion& i_Rotation)
{
    auto finder = std::make_unique<PathFinder>(i_Position, i_Rotation);
    // The order matters: Load relies on the check, and the query needs a mesh that is already
    // filled.
    const bool isReady = IsWellFormed(i_Polygons) && Load(i_Polygons, *finder->m_Mesh) &&
                         dtStatusSucceed(finder->m_Query->init(finder->m_Mesh.get(), MaxSearchNodes));
    return isReady ? std::move(finder) : nullptr;
}

PathFinder::PathFinder(const Vector3& i_Position, const Quaternion& i_Rotation)
    : m_Position(i_Position), m_Rotation(i_Rotation), m_Mesh(std::make_unique<dtNavMesh>()),
      m_Query(std::make_unique<dtNavMeshQuery>())
{
}

PathFinder::~PathFinder() = default;

void PathFinder::Find(const Vector3& i_From, const Vector3& i_To, NavMeshPath& o_Path) const
{
    o_Path.Clear();
    const dtQueryFilter filter;
    const auto snap = [&](const Vector3& i_Point, Vector3& o_OnGround) {
        const Vector3 local = Inverse(m_Rotation) * (i_Point - m_Position);
        dtPolyRef polygon = 0;
        // The range is half the size of the search box. With no polygon inside it the reference
        // stays 0, and Find leaves the path invalid.
        m_Query->findNearestPoly(&local.x, &SnapRange.x, &filter, &polygon, &o_OnGround.x);
        return polygon;
    };
    Vector3 start = Zero, end = Zero;
    const dtPolyRef startPolygon = snap(i_From, start);
    const dtPolyRef endPolygon = snap(i_To, end);
    if (!startPolygon || !endPolygon)
        return;

    dtPolyRef polygons[MaxPathPolygons];
    int polygonCount = 0;
    // If the end can't be reached, the chain leads to the polygon nearest to it, so the last entry
    // tells whether the walk arrives.
    m_Query->findPath(startPolygon, endPolygon, &start.x, &end.x, &filter, polygons, &polygonCount, MaxPathPolygons);
    if (polygonCount == 0)
        return;

    int cornerCount = 0;
    const dtStatus status =
        m_Query->findStraightPath(&start.x, &end.x, polygons, polygonCount, &o_Path.m_Corners.front().x, nullptr,
                                  nullptr, &cornerCount, NavMeshPath::MaxCorners);
    if (dtStatusFailed(status))
        return;

    // Running out of corners is a detail of a successful status, so it has to be asked for
    // separately: a walk cut off after 64 corners is only partial.
    const bool arrives = polygons[polygonCount - 1] == endPolygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    o_Path.m_Status = arrives ? eNavMeshPathStatus::Complete : eNavMeshPathStatus::Partial;
    o_Path.m_Count = static_cast<std::size_t>(cornerCount);
    // The reverse of the snap: rotate first, then move.
    for (Vector3& corner : std::span(o_Path.m_Corners.data(), o_Path.m_Count))
        corner = m_Position + m_Rotation * corner;
}

#pragma once

#include "engine/core/math/Quaternion.h"

#include <memory>

class dtNavMesh;
class dtNavMeshQuery;
class NavMeshPath;
struct NavPolygons;

/// Answers path queries on baked polygons that have been put somewhere in the world.
class PathFinder
{
public:
    /// Null when the polygons are empty or malformed.
    static std::unique_ptr<PathFinder> Create(const NavPolygons& i_Polygons, const Vector3& i_Position,
                                              const Quaternion& i_Rotation);
    PathFinder(const Vector3& i_Position, const Quaternion& i_Rotation);
    ~PathFinder();

    /// Ends that lie a little off the ground, as next to a wall, are moved onto it.
    void Find(const Vector3& i_From, const Vector3& i_To, NavMeshPath& o_Path) const;

private:
    Vector3 m_Position;
    Quaternion m_Rotation;
    std::unique_ptr<dtNavMesh> m_Mesh;
    std::unique_ptr<dtNavMeshQuery> m_Query;
};

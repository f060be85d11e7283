#pragma once

#include "engine/core/Handle.h"
#include "presentation/trails/Segment.h"

#include <span>
#include <vector>

class Mesh;

namespace Ravix::Game::Helpers
{
/// The ribbon of a trail. Its picture runs from the oldest segment at the left to the newest, with edge A at the top.
class TrailMesh
{
public:
    TrailMesh() = default;
    TrailMesh(const TrailMesh&) = delete;
    TrailMesh& operator=(const TrailMesh&) = delete;
    ~TrailMesh();

    Handle<Mesh> GetMesh() const { return m_Mesh; }

    /// Makes the mesh, with room for a strip of that many quads.
    void Start(int i_Quads);
    void Update(std::span<const Segment> i_Strip);

private:
    std::vector<Vector3> m_Vertices;
    std::vector<Vector2> m_Textures;
    std::vector<int> m_Triangles;
    Handle<Mesh> m_Mesh; ///< Owned.
};
}

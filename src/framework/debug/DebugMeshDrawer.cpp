/*
 * Builds capsule and octahedron meshes on demand, caches them and draws them solid or as wires.
 * The drawing functions get their mesh from `RequestCapsule` or `RequestOctahedron`, which clamp
 * the input and build only when the cache holds no mesh for it. Capsules are built at full size
 * and cached by shape, while octahedra have a radius of one and are scaled when drawn, so they
 * need one mesh for each subdivision level.
 */
#include "framework/debug/DebugMeshDrawer.h"

#include "engine/core/WorldLocal.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/mesh/Mesh.h"

#include <array>
#include <map>

namespace Ravix::Game::Utils::DebugMeshDrawer
{
namespace
{
/// The shape of a capsule, as its key in the cache.
struct CapsuleData
{
    // Whole thousandths make near-equal sizes share a mesh: radii of 0.5 and 0.5004 both become
    // 500. The mesh is built from the rounded size.
    static constexpr float MEANINGFUL_DECIMALS = 1000.0f;
    static constexpr int MostSegments = 254;

    static CapsuleData Create(int i_Segments, CapsuleDirection i_Direction, float i_Height, float i_Radius)
    {
        const int segments = Math::Clamp(i_Segments, 2, MostSegments);
        // An odd count goes up to the next even one, 7 to 8, so that a row falls on the equator.
        // The cap is even, so this can't pass it.
        return {segments + segments % 2, Math::Clamp(i_Direction, CapsuleDirection::AxisX, CapsuleDirection::AxisZ),
                Math::FloorToInt(i_Height * MEANINGFUL_DECIMALS), Math::FloorToInt(i_Radius * MEANINGFUL_DECIMALS)};
    }

    float Height() const { return static_cast<float>(HeightThousandths) / MEANINGFUL_DECIMALS; }
    float Radius() const { return static_cast<float>(RadiusThousandths) / MEANINGFUL_DECIMALS; }
    // Orders the map's keys by all members. Anything else that shapes the mesh must become a
    // member too, or different capsules would share one.
    auto operator<=>(const CapsuleData&) const = default;

    int Segments;
    CapsuleDirection Direction;
    int HeightThousandths;
    int RadiusThousandths;
};

using CapsuleCache = std::map<CapsuleData, Handle<Mesh>>;

WorldLocal<CapsuleCache> CAPSULE_MESHES;
// The level is the index, so the highest level needs the extra slot.
WorldLocal<std::array<Handle<Mesh>, MAX_SUBDIVISIONS + 1>> OCTAHEDRON_MESHES;
// A ring starts at `Forward` and passes these in turn, so it ends where it began. The order also
// sets which way the triangles face.
constexpr Vector3 DIRECTIONS[] = {Left, Back, Right, Forward};

Handle<Mesh> MakeMesh(const char* i_Name, const std::vector<Vector3>& i_Vertices, const std::vector<int>& i_Triangles)
{
    const Handle<Mesh> mesh = Mesh::Create(i_Name);
    mesh->SetVertices(i_Vertices);
    mesh->SetTriangles(i_Triangles);
    return mesh;
}

Handle<Mesh> BuildCapsule(const CapsuleData& i_Shape)
{
    const int segments = i_Shape.Segments;
    const float height = i_Shape.Height();
    // A height of 2 with a radius of 0.5 gives 0.5. A height below the diameter gives 0, and the
    // capsule becomes a sphere.
    const float halfCylinder = std::max(height * 0.5f - i_Shape.Radius(), 0.0f);
    // Indexed by the direction, which `Create` has clamped. The points are laid out along y and
    // then turned.
    const Quaternion turns[] = {AngleAxis(90.0f, Forward), Identity, AngleAxis(90.0f, Right)};

    // The equator's row comes twice: once raised and once lowered.
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    for (int row = 0; row <= segments + 1; ++row)
    {
        const bool isUpper = row <= segments / 2;
        // With 4 segments, rows 0 to 2 lie at 0, 45 and 90 degrees and rows 3 to 5 at 90, 135 and
        // 180. The quads between rows 2 and 3 form the cylinder's wall.
        const float latitude = Math::Pi * static_cast<float>(isUpper ? row : row - 1) / static_cast<float>(segments);
        const float ring = i_Shape.Radius() * std::sin(latitude);
        const float y = i_Shape.Radius() * std::cos(latitude) + (isUpper ? halfCylinder : -halfCylinder);
        // The last column repeats the first one's position, because the texture's u is 1 at one
        // and 0 at the other.
        for (int column = 0; column <= segments; ++column)
        {
            const float around = static_cast<float>(column) / static_cast<float>(segments);
            const float longitude = 2.0f * Math::Pi * around;
            const Vector3 point(ring * std::sin(longitude), y, ring * std::cos(longitude));
            vertices.push_back(turns[static_cast<int>(i_Shape.Direction)] * point);
            uvs.emplace_back(1.0f - around, Math::SafeDivide(height * 0.5f + y, height));
        }
    }

    std::vector<int> triangles;
    for (int row = 0; row <= segments; ++row)
    {
        for (int column = 0; column < segments; ++column)
        {
            // Each row holds one vertex more than there are segments: with 4 segments, row 1 and
            // column 2 give 7, and the vertex below is 12.
            const int above = row * (segments + 1) + column;
            const int below = above + segments + 1;
            triangles.insert(triangles.end(), {above, below, below + 1, above + 1, above, below + 1});
        }
    }

    const Handle<Mesh> mesh = MakeMesh("Capsule", vertices, triangles);
    mesh->SetUVs(uvs);
    mesh->RecalculateNormals();
    return mesh;
}

/// Builds a subdivided octahedron in rings from the bottom up. Each pole has one vertex for each quadrant.
class OctahedronBuilder
{
public:
    explicit OctahedronBuilder(int i_Subdivisions) : m_Resolution(1 << i_Subdivisions) {}

    Handle<Mesh> Build()
    {
        m_Vertices.assign(4, Down);
        for (int steps = 1; steps <= m_Resolution; ++steps)
            addRing(Down, steps);
        // Starts one step short of the equator, which the loop above has already added.
        for (int steps = m_Resolution - 1; steps >= 1; --steps)
            addRing(Up, steps);
        for (int quadrant = 0; quadrant < 4; ++quadrant)
        {
            // `count()` is the index of the pole vertex that the next line adds, so the triangle
            // must come first.
            addTriangle(m_Below + quadrant, count(), m_Below + quadrant + 1);
            m_Vertices.push_back(Up);
        }

        for (Vector3& vertex : m_Vertices)
            vertex = Normalized(vertex);
        const Handle<Mesh> mesh = MakeMesh("Octahedron", m_Vertices, m_Triangles);
        // On a sphere of radius one around the origin, each position is also its normal.
        mesh->SetNormals(m_Vertices);
        return mesh;
    }

private:
    int count() const { return static_cast<int>(m_Vertices.size()); }
    void addTriangle(int i_A, int i_B, int i_C) { m_Triangles.insert(m_Triangles.end(), {i_A, i_B, i_C}); }

    void addRing(const Vector3& i_Pole, int i_Steps)
    {
        const float height = static_cast<float>(i_Steps) / static_cast<float>(m_Resolution);
        const int first = count();
        m_Vertices.push_back(Lerp(i_Pole, Forward, height));
        for (const Vector3& direction : DIRECTIONS)
        {
            const int stepsBelow = i_Pole == Down ? i_Steps - 1 : i_Steps + 1;
            // Must run before this quadrant's vertices are added: the strip takes the last vertex
            // as its start and refers to the coming ones by index. `m_Below` then moves on to the
            // next quadrant, by at least 1 because the bottom pole has a vertex for each.
            addStrip(i_Steps, stepsBelow);
            m_Below += std::max(stepsBelow, 1);

            const Vector3 from = m_Vertices.back();
            const Vector3 to = Lerp(i_Pole, direction, height);
            for (int step = 1; step <= i_Steps; ++step)
                m_Vertices.push_back(Lerp(from, to, static_cast<float>(step) / static_cast<float>(i_Steps)));
        }
        m_Below = first;
    }

    /// Joins the line that starts at the last vertex to its quadrant of the ring below.
    void addStrip(int i_Steps, int i_StepsBelow)
    {
        const int line = count() - 1;
        // Tells a growing ring from a shrinking one. From 1 step below to 2 here, the loops add 2
        // triangles and then 1; from 2 below to 1 here, they add 1 and then 2.
        const int widening = i_Steps > i_StepsBelow ? 1 : 0;
        for (int k = 0; k < i_Steps; ++k)
            addTriangle(m_Below + k + 1 - widening, line + k, line + k + 1);
        for (int k = 0; k < i_StepsBelow; ++k)
            addTriangle(m_Below + k, line + k + widening, m_Below + k + 1);
    }

    int m_Resolution;
    int m_Below = 0;
    std::vector<Vector3> m_Vertices;
    std::vector<int> m_Triangles;
};
}

Handle<Mesh> RequestCapsule(float i_Radius, float i_Height, int i_Segments, CapsuleDirection i_Direction)
{
    const CapsuleData shape = CapsuleData::Create(i_Segments, i_Direction, i_Height, i_Radius);
    // A new shape gets an empty entry here, and the reference lets the built mesh fill it.
    Handle<Mesh>& mesh = (*CAPSULE_MESHES)[shape];
    if (!mesh)
        mesh = BuildCapsule(shape);
    return mesh;
}

Handle<Mesh> RequestOctahedron(int i_Subdivisions)
{
    const int level = Math::Clamp(i_Subdivisions, MIN_SUBDIVISIONS, MAX_SUBDIVISIONS);
    Handle<Mesh>& mesh = (*OCTAHEDRON_MESHES)[level];
    if (!mesh)
        mesh = OctahedronBuilder(level).Build();
    return mesh;
}

void Capsule(const Vector3& i_Origin, const Quaternion& i_Rotation, float i_Radius, float i_Height, int i_Segments,
             CapsuleDirection i_Direction)
{
    DebugDraw::SolidMesh(RequestCapsule(i_Radius, i_Height, i_Segments, i_Direction), i_Origin, i_Rotation);
}

void CapsuleWire(const Vector3& i_Origin, const Quaternion& i_Rotation, float i_Radius, float i_Height, int i_Segments,
                 CapsuleDirection i_Direction)
{
    DebugDraw::WireMesh(RequestCapsule(i_Radius, i_Height, i_Segments, i_Direction), i_Origin, i_Rotation);
}

void Octahedron(const Vector3& i_Origin, const Quaternion& i_Rotation, float i_Radius, int i_Subdivisions)
{
    DebugDraw::SolidMesh(RequestOctahedron(i_Subdivisions), i_Origin, i_Rotation, Vector3(i_Radius));
}

void OctahedronWire(const Vector3& i_Origin, const Quaternion& i_Rotation, float i_Radius, int i_Subdivisions)
{
    DebugDraw::WireMesh(RequestOctahedron(i_Subdivisions), i_Origin, i_Rotation, Vector3(i_Radius));
}
}

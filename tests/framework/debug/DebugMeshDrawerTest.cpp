/*
 * Checks the generated debug spheres and capsules by their vertex counts and enclosed volume, and
 * that out-of-range requests still give usable meshes.
 */
#include "framework/debug/DebugMeshDrawer.h"
#include "engine/render/mesh/Mesh.h"
#include "support/WorldTest.h"

using namespace Ravix::Game::Utils::DebugMeshDrawer;
using DebugMeshes = WorldTest;

namespace
{
/// Only a closed surface whose triangles all face outwards comes near its shape's volume.
float Volume(const Mesh& i_Mesh)
{
    const MeshData& data = i_Mesh.Data();
    const auto corner = [&](size_t i_Index) { return data.Positions[data.Indices[i_Index]]; };
    float volume = 0.0f;
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin. A triangle
    // facing inwards would subtract instead.
    for (size_t i = 0; i < data.Indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6.0f;
    return volume;
}

constexpr float Ball = 4.0f / 3.0f * Math::Pi;
}

TEST_F(DebugMeshes, SpheresAreClosedAtEveryLevel)
{
    // A level of -3 is raised to the lowest and 99 is lowered to the highest. Level 1 splits the 8
    // faces into 4 each, hence 32 triangles.
    EXPECT_EQ(RequestOctahedron(-3)->Vertices().size(), 13u);
    EXPECT_NEAR(Volume(*RequestOctahedron(0)), 4.0f / 3.0f, 1e-4f);
    EXPECT_EQ(RequestOctahedron(1)->Vertices().size(), 27u);
    EXPECT_EQ(RequestOctahedron(1)->TriangleCount(), 32u);
    EXPECT_NEAR(Volume(*RequestOctahedron(99)), Ball, 0.005f);
}

TEST_F(DebugMeshes, CapsulesAreSharedByShapeAndSurviveSillySizes)
{
    // An odd 23 segments shares the mesh made for 24.
    EXPECT_EQ(RequestCapsule(1, 4, 23, CapsuleDirection::AxisX).Get(),
              RequestCapsule(1, 4, 24, CapsuleDirection::AxisX).Get());
    // The height includes both caps: 4 less two radii leaves a cylinder of length 2, whose volume
    // is 2 pi.
    EXPECT_NEAR(Volume(*RequestCapsule(1, 4, 96, CapsuleDirection::AxisZ)), Ball + 2.0f * Math::Pi, 0.02f);
    EXPECT_NEAR(Volume(*RequestCapsule(1, 0, 96, CapsuleDirection::AxisY)), Ball, 0.02f);
    for (const Vector2& uv : RequestCapsule(1, 0, -5, CapsuleDirection::AxisY)->UVs())
        EXPECT_TRUE(std::isfinite(uv.x + uv.y));
}

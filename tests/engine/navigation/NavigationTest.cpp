/*
 * Bakes the ground of a small yard into navigation data, places the yard in a world and asks an
 * agent for paths across it. The fixture writes and bakes the content first; each test then places
 * the yard where it wants it. The tests cover the shape of a path, its status, ground that is
 * turned or destroyed, and data that can't be used.
 */
#include "engine/core/Allocations.h"
#include "engine/navigation/NavBakeFiles.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/WorldTest.h"

namespace
{
/// A floor 20 m square with a wall from x = -3 to 6 across its middle, and an island beyond its edge.
constexpr std::string_view Yard = R"({
  "NavMeshSurface": {"Data": "test/Yard.nav.json"},
  "BoxCollider": [
    {"Center": [0, -0.5, 0], "Size": [20, 1, 20]},
    {"Center": [1.5, 1, 0], "Size": [9, 2, 1]},
    {"Center": [15, -0.5, 5], "Size": [4, 1, 4]},
    {"Center": [0, 1, -3], "Size": [20, 2, 1], "IsTrigger": true}
  ]})";

class NavigationTest : public WorldTest
{
protected:
    // The scene is written before it is baked, and the world starts anew once both files are
    // there. The agent begins 5 m in front of the wall's middle line.
    void SetUp() override
    {
        WriteContent("test/Yard.json", Yard);
        ASSERT_EQ(BakeNavFiles("test/Yard.json"), 1);
        Restart();
        m_Agent = Make<NavMeshAgent>();
        m_Agent->GetTransform()->SetPosition({0, 0, -5});
    }

    SceneObject* PlaceYard(const Vector3& i_Position = Zero, const Quaternion& i_Rotation = Identity)
    {
        return Instantiate(Resources::Load<SceneObject>("test/Yard.json"), i_Position, i_Rotation);
    }

    NavMeshAgent* m_Agent = nullptr;
    NavMeshPath m_Path;
};

TEST_F(NavigationTest, APathGoesRoundTheNearerEndOfAWall)
{
    PlaceYard();
    // The count spans the first path into a fresh NavMeshPath, so even that one may not allocate.
    const uint64_t allocations = AllocationCount();
    ASSERT_TRUE(m_Agent->CalculatePath({0, 0, 5}, m_Path));
    EXPECT_EQ(AllocationCount(), allocations);

    // The trigger box spans the floor's full width between z = -3.5 and -2.5, so a complete path
    // also shows that a trigger blocks nothing.
    EXPECT_EQ(m_Path.Status(), eNavMeshPathStatus::Complete);
    const auto corners = m_Path.Corners();
    ASSERT_GE(corners.size(), 4u);
    EXPECT_LT(Distance(corners.front(), {0, 0, -5}), 0.06f);
    EXPECT_LT(Distance(corners.back(), {0, 0, 5}), 0.06f);
    // From x = 0 the end at x = -3 is nearer than the one at 6. The clamp picks the closest point
    // on that end's face: a corner at (-3.5, 0, -0.5) is measured from (-3, 0, -0.5), which gives
    // 0.5.
    for (const Vector3& corner : corners.subspan(1, corners.size() - 2))
        EXPECT_NEAR(Distance(corner, {-3, 0, Math::Clamp(corner.z, -0.5f, 0.5f)}), 0.5f, 0.2f);

    // Calculating a path must not set the agent moving.
    Step(10);
    EXPECT_EQ(m_Agent->GetTransform()->Position(), Vector3(0, 0, -5));
}

TEST_F(NavigationTest, TheStatusSaysHowFarOneGets)
{
    PlaceYard();
    // The first goal is 0.35 m from the wall's face and the second 3 m above the floor, and both
    // are still reached. The island starts at x = 13, 3 m past the floor's edge at 10, so one gets
    // only part of the way. The last goal is far from any ground.
    const std::pair<Vector3, eNavMeshPathStatus> cases[] = {{{5, 0, -0.85f}, eNavMeshPathStatus::Complete},
                                                            {{5, 3, -5}, eNavMeshPathStatus::Complete},
                                                            {{15, 0, 5}, eNavMeshPathStatus::Partial},
                                                            {{50, 0, 0}, eNavMeshPathStatus::Invalid}};
    for (const auto& [destination, status] : cases)
    {
        m_Agent->CalculatePath(destination, m_Path);
        EXPECT_EQ(m_Path.Status(), status) << destination.x;
        EXPECT_EQ(m_Path.Corners().empty(), status == eNavMeshPathStatus::Invalid);
    }
    m_Agent->SetEnabled(false);
    EXPECT_FALSE(m_Agent->CalculatePath({5, 0, -5}, m_Path));
}

TEST_F(NavigationTest, TheGroundIsWhereItsObjectIsAndGoesWithIt)
{
    // The half turn takes the wall's end from x = -3 to +3, so in the world the nearer end lies at
    // 103 and the first corner after the start must be there.
    SceneObject* yard = PlaceYard({100, 7, 0}, FromEuler(0, 180, 0));
    m_Agent->GetTransform()->SetPosition({100, 7, -5});
    ASSERT_TRUE(m_Agent->CalculatePath({100, 7, 5}, m_Path));
    EXPECT_LT(Distance(m_Path.Corners()[1], {103, 7, -0.5f}), 0.8f);

    // The ground has to leave with its object, with no frame in between.
    DestroyNow(yard);
    EXPECT_FALSE(m_Agent->CalculatePath({100, 7, 5}, m_Path));
}

TEST_F(NavigationTest, DamagedDataAndBareStagesAreReported)
{
    // The polygon names the vertices 0, 1 and 2, but there is only one. Placing the yard must
    // report that once and offer no path.
    WriteContent("test/Yard.nav.json", R"({"$type": "NavMeshData", "Ground": {"Vertices": [[0, 0, 0]],
        "Polygons": [[0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1]]}})");
    PlaceYard();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(m_Agent->CalculatePath(Zero, m_Path));

    WriteContent("test/Bare.json", R"({"NavMeshSurface": {}})");
    EXPECT_EQ(BakeNavFiles("test/Bare.json"), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}
}

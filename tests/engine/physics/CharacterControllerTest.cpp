/*
 * Walks capsule fighters over boxes and compares where they come to rest with positions worked out
 * by hand. Every test runs at 10, 60 and 240 frames a second, so the outcome may not depend on the
 * length of a frame. In each frame the world steps first and then every fighter moves once, by its
 * velocity plus a steady pull downwards. The later tests add other fighters, and the last one also
 * watches allocations and time.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Allocations.h"
#include "engine/core/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/WorldTest.h"

#include <chrono>

namespace
{
constexpr float Radius = 0.27f;
// The gap that a fighter keeps from what it touches. Together with the radius it holds the axis
// 0.35 from a wall, a sum that the expected positions below use again and again.
constexpr float Skin = 0.08f;

/// The parameter is the frame rate.
class CharacterControllerTest : public WorldTest, public testing::WithParamInterface<int>
{
protected:
    // The box is 1 thick and centred at -0.5, so the floor that all the tests share has its top at
    // y = 0.
    CharacterControllerTest() { AddBox({0, -0.5f, 0}, {60, 1, 60}); }

    BoxCollider* AddBox(const Vector3& i_Center, const Vector3& i_Size, const Vector3& i_Euler = Zero)
    {
        auto* box = Make<BoxCollider>();
        box->GetTransform()->SetPose(i_Center, FromEuler(i_Euler));
        box->SetSize(i_Size);
        return box;
    }

    CharacterController* AddFighter(const Vector3& i_Position)
    {
        auto* fighter = Make<CharacterController>();
        fighter->SetRadius(Radius);
        fighter->SetHeight(1.8f);
        // Half the height plus the skin puts the capsule's lowest point 0.08 above the transform.
        // A standing fighter therefore has its transform at exactly y = 0.
        fighter->SetCenter(Up * (0.9f + Skin));
        fighter->GetTransform()->SetPosition(i_Position);
        return fighter;
    }

    float Delta() const { return 1.0f / static_cast<float>(GetParam()); }
    void Push(CharacterController* i_Fighter, const Vector3& i_Velocity)
    {
        // The pull is a constant 9.81 m/s and doesn't build up, so a fall takes the same time at
        // every frame rate.
        i_Fighter->Move((i_Velocity + Down * 9.81f) * Delta());
    }

    Vector3 Walk(CharacterController* i_Fighter, const Vector3& i_Velocity, float i_Seconds)
    {
        // Rounded, so that a division falling just short of a whole number loses no frame. A walk
        // of Delta() seconds is exactly one frame.
        for (int frame = 0; frame < Math::RoundToInt(i_Seconds / Delta()); ++frame)
        {
            Step(1, Delta());
            Push(i_Fighter, i_Velocity);
        }
        return i_Fighter->GetTransform()->Position();
    }
};

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, CharacterControllerTest, testing::Values(10, 60, 240));

TEST_P(CharacterControllerTest, StandsExactlyOnTheGroundFromAboveOrBelow)
{
    for (const float startHeight : {2.0f, -0.2f})
    {
        // The height also spreads the two along x, to 6 and -0.6, since the first one is still
        // there when the second arrives. The second starts 0.2 inside the floor and has to be
        // lifted out.
        auto* fighter = AddFighter({startHeight * 3, startHeight, 0});
        EXPECT_NEAR(Walk(fighter, Zero, 1).y, 0, 1e-4f);
        EXPECT_EQ(fighter->Velocity(), Zero);
        ASSERT_EQ(fighter->Hits().size(), 1u);
        EXPECT_EQ(fighter->Hits()[0].Normal, Up);

        // A move of nothing must not forget the ground, while a real move upwards must.
        fighter->Move(Zero);
        EXPECT_TRUE(fighter->IsGrounded()) << "in a frozen frame";
        fighter->Move(Up * 0.1f);
        EXPECT_FALSE(fighter->IsGrounded());
    }
}

TEST_P(CharacterControllerTest, SlidesAlongAThinWallAndReportsItsRealVelocity)
{
    // The wall's near face is at z = 0.99, so the axis stops at 0.99 - 0.35 = 0.64. At 10 frames a
    // second the push is 4 m a frame, 200 times the wall's thickness, so testing only the end of a
    // move would miss it.
    AddBox({0, 1, 1}, {50, 4, 0.02f});
    auto* fighter = AddFighter(Zero);
    const Vector3 end = Walk(fighter, {3, 0, 40}, 1);
    EXPECT_NEAR(end.x, 3, 0.01f);
    EXPECT_NEAR(end.z, 0.99f - Radius - Skin, 0.002f);
    // The velocity is what was achieved, not what was asked for: the 40 m/s into the wall are gone
    // and the 3 m/s along it remain.
    EXPECT_LT(Distance(fighter->Velocity(), Right * 3.0f), 0.01f);
    EXPECT_TRUE(fighter->HitSide());
    EXPECT_LT(Distance(fighter->Hits()[0].Normal, Back), 1e-3f);
}

TEST_P(CharacterControllerTest, ClimbsOnlyLowStepsAndGentleSlopes)
{
    struct Case
    {
        float StepHeight, SlopeDegrees, EndHeight;
    };
    // Two metres along a slope, a ball of 0.35 rests 0.35 (1 / cos - 1) above it.
    for (const auto [step, slope, endHeight] :
         {Case{0.1f, 0, 0.1f}, {0.29f, 0, 0.29f}, {0.33f, 0, 0}, {0, 20, 0.7504f}, {0, 44, 2.0679f}, {0, 50, 0}})
    {
        // The slope is a flat sheet through y = 0 at z = 2, and the walk ends at z = 4. For 20
        // degrees that gives 2 tan 20 = 0.728, plus 0.35 (1 / cos 20 - 1) = 0.022, so 0.750. A
        // step is a block from z = 2 to 10 with its top at the step's height.
        BoxCollider* obstacle =
            slope > 0 ? AddBox({0, 0, 2}, {4, 0, 20}, {-slope, 0, 0}) : AddBox({0, step / 2, 6}, {4, step, 8});
        auto* fighter = AddFighter(Zero);
        const Vector3 end = Walk(fighter, Forward * 4.0f, 1);
        EXPECT_NEAR(end.y, endHeight, 0.002f) << step << " m, " << slope << " degrees";
        // Whoever climbs must also cover the full 4 m, so climbing may not cost any speed.
        EXPECT_EQ(end.z > 3.99f, endHeight > 0);
        EXPECT_TRUE(fighter->IsGrounded());
        EXPECT_LT(Distance(Walk(fighter, Zero, 0.5f), end), 0.002f) << "it slid while standing";
        // Both go, so that the next case starts on an empty floor.
        DestroyNow(obstacle);
        DestroyNow(fighter);
    }
}

TEST_P(CharacterControllerTest, SlidesDownWhatIsTooSteepAndStopsAtCeilings)
{
    // At z = 2 the sheet is 2 tan 60 = 3.46 high, so the fighter falls onto it from 6 and has to
    // slide all the way down to the floor.
    AddBox({0, 0, 0}, {4, 0, 20}, {-60, 0, 0});
    AddBox({0, 3, -4}, {4, 1, 4});
    auto* fighter = AddFighter({0, 6, 2});
    EXPECT_NEAR(Walk(fighter, Zero, 2).y, 0, 1e-3f);

    Walk(fighter, Back * 4.0f, 1);
    fighter->Move(Up * 5.0f);
    EXPECT_TRUE(fighter->HitCeiling());
    // The ceiling's underside is at 2.5. One skin lies between it and the head and the other under
    // the feet: 2.5 - 1.8 - 0.16 = 0.54.
    EXPECT_NEAR(fighter->GetTransform()->Position().y, 2.5f - 1.8f - 2 * Skin, 1e-3f);
}

TEST_P(CharacterControllerTest, ComesToRestInCornersOfAnyAngle)
{
    for (const float degrees : {20.0f, 60.0f, 90.0f, 150.0f})
    {
        Collider* parts[] = {AddBox({0, 1, 5}, {0.05f, 3, 30}, {0, degrees / 2, 0}),
                             AddBox({0, 1, 5}, {0.05f, 3, 30}, {0, -degrees / 2, 0})};
        auto* fighter = AddFighter({0.2f, 0, -1});
        // The slight push sideways and the start off the middle make the fighter meet one wall
        // before the other.
        const Vector3 push{0.3f, 0, 6};
        const Vector3 rest = Walk(fighter, push, 3);
        // The walls cross at z = 5, and the axis must stay 0.375 from the middle plane of each.
        // For 90 degrees that is 0.375 / sin 45 = 0.53 before the crossing, so z = 4.47.
        EXPECT_NEAR(rest.z, 5 - (Radius + Skin + 0.025f) / std::sin(degrees / 2 * Math::DegToRad), 0.01f) << degrees;
        // Compared exactly: a fighter that trembles by the smallest amount between the two walls
        // fails.
        for (int frame = 0; frame < 1000; ++frame)
            ASSERT_EQ(Walk(fighter, push, Delta()), rest) << degrees;
        for (Collider* part : {parts[0], parts[1], static_cast<Collider*>(fighter)})
            DestroyNow(part);
    }
}

TEST_P(CharacterControllerTest, IsBlockedByAnotherUnlessTheirLayersPass)
{
    auto* other = AddFighter(Forward * 2.0f);
    auto* fighter = AddFighter(Zero);
    const Vector3 end = Walk(fighter, Forward * 6.0f, 2);
    // Only one skin lies between two fighters: 2 - 0.54 - 0.08 = 1.38.
    EXPECT_LT(Distance(end, Forward * (2 - 2 * Radius - Skin)), 0.002f);
    // Whoever is walked into doesn't give way, not even by a rounding error.
    EXPECT_EQ(Walk(other, Zero, 0.5f), Forward * 2.0f);

    other->GetSceneObject()->SetLayer(Layers::FromName("Corpse"));
    EXPECT_GT(Walk(fighter, Forward * 6.0f, 1).z, 6);
}

TEST_P(CharacterControllerTest, AFighterShovedIntoACornerByAnotherComesToRestWithIt)
{
    AddBox({0, 1, 3}, {6, 3, 0.05f});
    AddBox({3, 1, 0}, {0.05f, 3, 6});
    auto* cornered = AddFighter({1, 0, 1});
    auto* shover = AddFighter(Zero);
    const Vector3 push = Normalized(Vector3(1, 0, 1)) * 6.0f;
    for (int frame = 0; frame < Math::RoundToInt(3 / Delta()); ++frame)
    {
        // One step serves both fighters. Walk would step the world once for each of them.
        Step(1, Delta());
        Push(cornered, push);
        Push(shover, push);
    }
    const Vector3 rest[] = {cornered->GetTransform()->Position(), shover->GetTransform()->Position()};
    // Both walls have their near face at 2.975, which leaves 2.625 for the axis in x and in z.
    EXPECT_LT(Distance(rest[0], {3 - 0.025f - Radius - Skin, 0, 3 - 0.025f - Radius - Skin}), 0.01f);
    EXPECT_GT(Distance(rest[0], rest[1]), 2 * Radius);
    for (int frame = 0; frame < 2000; ++frame)
    {
        Step(1, Delta());
        Push(cornered, push);
        Push(shover, push);
        ASSERT_LT(Distance(cornered->GetTransform()->Position(), rest[0]), 1e-4f) << "frame " << frame;
        ASSERT_LT(Distance(shover->GetTransform()->Position(), rest[1]), 1e-4f) << "frame " << frame;
    }
}

TEST_P(CharacterControllerTest, NeverStandsOnAnother)
{
    AddFighter(Zero);
    // It falls from straight above, so nothing favours a side, and yet it must end on the floor,
    // touching the other.
    const Vector3 end = Walk(AddFighter(Up * 3.0f), Zero, 2);
    EXPECT_NEAR(end.y, 0, 1e-3f);
    EXPECT_NEAR(Length(end), 2 * Radius + Skin, 0.005f);
}

TEST_P(CharacterControllerTest, ABrawlStaysApartOnTheFloorAndInsideItsWallsWithoutAllocating)
{
    constexpr int Frames = 3000;
    for (int wall = 0; wall < 5; ++wall)
    {
        // Five walls turned by 72 degrees close a pentagon, 3 m from the middle to each side. An
        // axis gets no further than 2.99 - 0.35 = 2.64 towards a side, or 2.64 / cos 36 = 3.26
        // into a corner, hence the limit of 3.3 below.
        const Vector3 euler = Up * (72.0f * static_cast<float>(wall));
        AddBox(FromEuler(euler) * Vector3(0, 1, 3), {10, 4, 0.02f}, euler);
    }
    std::vector<CharacterController*> fighters;
    for (int i = 0; i < 6; ++i)
    {
        // The starts are 0.7 apart, just over the 0.62 at which two fighters touch.
        fighters.push_back(AddFighter(Right * (0.7f * static_cast<float>(i) - 2)));
        auto* detector =
            SceneObject::Create("Detector", fighters.back()->GetTransform())->AddComponent<SphereCollider>();
        // As a trigger it travels with its fighter and overlaps the others without holding them
        // off.
        detector->SetIsTrigger(true);
        detector->SetRadius(3);
        detector->GetSceneObject()->SetLayer(Layers::FromName("Detector"));
    }
    // Runs before the count is taken, so what the first frames allocate isn't held against the
    // brawl.
    Step(2, 0.02f);

    const uint64_t allocations = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    Vector3 goal = Zero;
    for (int frame = 0; frame < Frames; ++frame)
    {
        // One new goal a second at every frame rate. It can lie up to 8 m out, well past the
        // walls, which presses the crowd against them.
        if (frame % GetParam() == 0)
            goal = Flattened(Random::InsideUnitSphere()) * 8.0f;
        Step(1, Delta());
        for (CharacterController* fighter : fighters)
        {
            Push(fighter, Normalized(goal - fighter->GetTransform()->Position()) * 9.0f);
            const Vector3 position = fighter->GetTransform()->Position();
            ASSERT_NEAR(position.y, 0, 1e-3f);
            ASSERT_LT(Length(position), 3.3f);
            // Checked after every single move, because a later fighter's move in the same frame
            // could hide an overlap.
            for (const CharacterController* other : fighters)
                ASSERT_TRUE(other == fighter || Distance(position, other->GetTransform()->Position()) > 2 * Radius);
        }
    }
    const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(AllocationCount(), allocations);
    // Recorded without a limit, since the time depends on the machine.
    RecordProperty("MicrosecondsPerFrame", static_cast<int>(time.count() / Frames));
}
}

/*
 * Checks the aiming maths: when a shot meets a moving target, which launch velocity reaches a
 * point, and which path a shot takes. The launches are tested by putting them back into the
 * equation of motion, not by comparing with fixed vectors. Shots without a solution must still
 * give finite, predictable values.
 */
#include "framework/utils/RavixProjectileUtilities.h"

#include "support/WorldTest.h"

namespace
{
using namespace RavixSDK::RavixProjectileUtilities;
using ProjectileTest = WorldTest;

constexpr Vector3 Gravity{0, -10, 0};
constexpr Vector3 Target{10, 0, 0};

TEST_F(ProjectileTest, InterceptsWhatCanBeIntercepted)
{
    // The shot flies at 5 and the target is 10 away. Sideways at 3 it closes at 4, hence 2.5 s.
    // Coming at 5, as fast as the shot, the quadratic loses its square term. Fleeing at 10, the
    // equation's roots are -2 and -2/3, so a solution can exist with a negative time.
    const std::tuple<Vector3, bool, float> cases[] = {{Zero, true, 2},
                                                      {Forward * 3.0f, true, 2.5f},
                                                      {Left * 5.0f, true, 1},
                                                      {Right * 10.0f, true, -2 / 3.0f},
                                                      {Forward * 10.0f, false, 0}};
    for (const auto& [velocity, exists, expected] : cases)
    {
        float time = 99;
        EXPECT_EQ(GetPredictiveProjectile(Target, velocity, Zero, 5, time), exists);
        EXPECT_NEAR(time, expected, 1e-5f);
        EXPECT_LT(
            Distance(GetPredictedProjectileHitPoint(Target, velocity, Zero, 5, time), Target + velocity * expected),
            1e-4f);
    }
    EXPECT_EQ(CountLogged("Determinant is less than 0"), 1);
}

TEST_F(ProjectileTest, EveryLaunchLandsOnItsTarget)
{
    for (const Vector3& target : {Target, Vector3(6, 3, 8), Vector3(-4, -5, 0)})
    {
        const auto [flat, high] = HitTargetBySpeed(Zero, target, Gravity, 15);
        EXPECT_LT(flat.y, high.y);
        for (const Vector3& launch :
             {flat, high, HitTargetAtTime(Zero, target, Gravity, 2), HitTargetByAngle(Zero, target, Gravity, 50)})
        {
            // Gravity has no horizontal part, so horizontal distance over horizontal speed is the
            // flight time. The height must then fit as well.
            const float time = Length(Flattened(target)) / Length(Flattened(launch));
            EXPECT_LT(Distance(launch * time + Gravity * (time * time / 2), target), 1e-3f);
        }
        // Here the height is the drop to the target, positive when it lies below, and the angle is
        // in radians. HitTargetByAngle takes degrees.
        const float speed = LaunchSpeed(Length(Flattened(target)), -target.y, 10, 1);
        EXPECT_NEAR(TimeOfFlight(speed, 1, -target.y, 10) * speed * std::cos(1.0f), Length(Flattened(target)), 1e-3f);
    }
}

TEST_F(ProjectileTest, HopelessShotsGiveNumbers)
{
    EXPECT_EQ(HitTargetAtTime(Zero, Target, Zero, 1), Zero);
    EXPECT_EQ(HitTargetAtTime(Zero, Target, Gravity, 0), Zero);
    EXPECT_EQ(HitTargetByAngle(Zero, Target, Gravity, 0), Zero);
    EXPECT_EQ(HitTargetByAngle(Zero, Target, Gravity, 90), Zero);
    // A speed of 5 carries 2.5 at most, so the shot goes out at 45 degrees: 5 * 0.7071 = 3.5355 on
    // both axes.
    EXPECT_LT(Distance(HitTargetBySpeed(Zero, Target, Gravity, 5)[0], {3.5355f, 3.5355f, 0}), 1e-3f);
    EXPECT_LT(Distance(HitTargetBySpeed(Zero, Up, Gravity, 5)[1], Up * 5.0f), 1e-3f);
    EXPECT_TRUE(GetTrajectoryPoints(Zero, Up, 1, -3).empty());
}

TEST_F(ProjectileTest, TrajectoriesFollowTheWorldsGravity)
{
    EXPECT_LT(Distance(GetTrajectoryPoints(Zero, Right, 0.5f, 2).back(), {1, -9.81f, 0}), 1e-4f);
    // Two steps of 0.02 s, with the velocity changed before the position: 0.003924 down, then
    // 0.007848 more.
    EXPECT_LT(Distance(GetTrajectoryPointsAffectedByDrag(Zero, Right, 0, 2).back(), {0.04f, -0.011772f, 0}), 1e-5f);
    // Such a drag would turn the velocity round within one step. It stops the shot instead.
    EXPECT_EQ(GetTrajectoryPointsAffectedByDrag(One, Right, 99, 5).back(), One);
}
}

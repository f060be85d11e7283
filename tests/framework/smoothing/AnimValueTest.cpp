/*
 * Checks values that move towards a target: numbers, vectors, colours and rotations. The smooth is
 * the time taken per unit of change, or per degree for a rotation, so a step covers the delta
 * divided by the smooth and stops at the target. Most tests pass the delta by hand; the transient
 * is the exception, as its phases follow the world's clock.
 */
#include "framework/smoothing/AnimColor.h"
#include "framework/smoothing/AnimFloat.h"
#include "framework/smoothing/AnimQuaternion.h"
#include "framework/smoothing/AnimVector3.h"
#include "support/WorldTest.h"

namespace
{
using AnimValueTest = WorldTest;

TEST_F(AnimValueTest, ANumberMovesAtAConstantRateAndLandsOnItsTarget)
{
    // Each step covers 0.125 / 0.5 = 0.25. The third would reach 0.75 and is held at 0.6.
    AnimFloat value(0, 0.6f, 0.5f);
    for (const float expected : {0.25f, 0.5f, 0.6f, 0.6f})
    {
        value.UpdateWithDelta(0.125f);
        EXPECT_EQ(value.Current(), expected);
    }
    // False is a target of 0, and 0.0001 / 0.0005 moves the value by 0.2, from 0.6 to 0.4.
    value.UpdateWithDelta(false, 0.0005f, 0.0001f);
    EXPECT_NEAR(value.Current(), 0.4f, 1e-5f) << "only a smooth of 0 jumps";
    value.Update(true, 0);
    EXPECT_EQ(value.Current(), 1);
}

TEST_F(AnimValueTest, EachAxisAndChannelHasItsOwnRate)
{
    AnimVector3 vector;
    // X moves 0.25 / 1. Y could move 2.5 and Z 250, so both land on their targets.
    vector.UpdateWithDelta({1, -1, 9}, {1, 0.1f, 0.001f}, 0.25f);
    EXPECT_EQ(vector.Current(), Vector3(0.25f, -1, 9));

    AnimColor color(Color::Clear, Color::White, 1);
    color.SetSmoothAlpha(0.5f);
    color.UpdateWithDelta(0.25f);
    EXPECT_EQ(color.Current(), (Color{0.25f, 0.25f, 0.25f, 0.5f}));
}

TEST_F(AnimValueTest, ARotationTurnsByDegreesAndNotTowardsItsOwnNegation)
{
    AnimQuaternion rotation(Identity, FromEuler(0, 90, 0), 0.1f);
    // At 0.1 seconds per degree, 3 seconds turn it by 30 of the 90 degrees.
    rotation.UpdateWithDelta(3);
    EXPECT_LT(Angle(rotation.Current(), FromEuler(0, 30, 0)), 0.01f);

    // A quaternion and its negation are the same rotation, so there is no angle to cover and the
    // target is taken at once, sign included.
    const Quaternion negated = -rotation.Current();
    rotation.UpdateWithDelta(negated, 0.001f);
    EXPECT_EQ(rotation.Current(), negated);
}

TEST_F(AnimValueTest, ARotationWithinAHairOfItsTargetTakesIt)
{
    // Equal means a dot product above 0.99999899, which two rotations have up to about 0.163 degrees apart.
    const struct
    {
        float Degrees, Left;
    } cases[] = {{0.15f, 0.0f}, {0.1f, 0.0f}, {0.2f, 0.19f}, {1.0f, 0.99f}};
    for (const auto& each : cases)
    {
        AnimQuaternion rotation(Identity, FromEuler(0, each.Degrees, 0), 0.1f);
        // The step alone is worth 0.01 degrees, so 0.2 leaves 0.19, while 0.15 counts as equal and
        // leaves nothing.
        rotation.UpdateWithDelta(0.001f);
        EXPECT_NEAR(Angle(rotation.Current(), rotation.Target()), each.Left, 1e-3f) << each.Degrees;
    }
}

TEST_F(AnimValueTest, ATransientFollowsTheClockAndSkipsEmptyPhases)
{
    AnimFloat value(1);
    const auto after = [&](int i_Eighths) {
        Step(i_Eighths, 0.125f);
        value.UpdateWithDelta(0);
        return value.Current();
    };
    // The peak of 5 is followed by the rise, hold and fall times. After 0.125 s the rise
    // overshoots, at 0.375 s the value is held, and at 0.75 s the fall is half over.
    value.SetTransient({5, 0.25f, 0.25f, 0.5f});
    EXPECT_NEAR(after(1), 1 + 4 * 1.0877f, 1e-3f);
    EXPECT_EQ(after(2), 5);
    EXPECT_EQ(after(3), 2);
    EXPECT_EQ(after(3), 2) << "over, and a step of no time moves nothing";

    value.SetTransient({7, 0, 0.25f, 0});
    EXPECT_EQ(after(0), 7);
}
}

/*
 * Checks the maths helpers against values worked out by hand, above all where a formula breaks
 * down: parallel or opposite directions, pitch at a right angle, zero durations and lengths, and
 * numbers too large for an integer. Rotations are mostly compared by what they do to a vector or
 * by the angle between them, since different numbers can describe the same turn.
 */
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Noise.h"
#include "engine/core/math/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Rotations, FollowTheLeftHandedAxesAndTurnAboutZThenXThenY)
{
    const struct
    {
        Quaternion Rotation;
        Vector3 From, To;
    } cases[] = {
        {FromEuler(0, 90, 0), Forward, Right},
        {FromEuler(90, 0, 0), Forward, Down},
        {FromEuler(0, 0, 90), Right, Up},
        {FromEuler(90, 90, 90), Right, Right},
        {LookRotation(Left * 3.0f), Right, Forward},
        {LookRotation(Up), Forward, Up},
        {LookRotation(Zero), Forward, Forward},
        {FromToRotation(Forward, Back), Up, Up},
    };
    for (const auto& row : cases)
        EXPECT_LT(Distance(row.Rotation * row.From, row.To), 1e-5f) << "row " << &row - cases;
    EXPECT_FLOAT_EQ(SignedAngle(Forward, Left, Up), -90.0f);
}

TEST(Rotations, SurviveATripThroughEulerAnglesEvenLookingStraightDown)
{
    // Angles come back between 0 and 360, so -10 is read as 350.
    EXPECT_LT(Distance(ToEuler(FromEuler(-10, 200, 0)), Vector3(350, 200, 0)), 1e-3f);
    for (const float pitch : {-90.0f, -89.9f, -40.0f, 0.0f, 75.0f, 90.0f, 130.0f})
    {
        const Quaternion rotation = FromEuler(pitch, 33, -71);
        // At a pitch of 90 or -90, yaw and roll turn about the same line, and 130 has an equal
        // with a smaller pitch. The angles may therefore differ, but the rotation may not.
        EXPECT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.05f) << pitch;
    }
}

TEST(Rotations, StepTowardsATargetTheShortWayAndStopThere)
{
    const Quaternion target = FromEuler(0, 300, 0);
    // 300 is 60 to the left by the short way, so a step of 25 ends at 360 - 25 = 335. A step of 61
    // would overshoot and has to return the target itself.
    EXPECT_NEAR(ToEuler(RotateTowards(Identity, target, 25)).y, 335.0f, 1e-2f);
    EXPECT_EQ(RotateTowards(Identity, target, 61), target);
}

TEST(Scalars, RoundHalvesToEvenAndWrapAngles)
{
    // 2.5 goes down to 2 and 3.5 up to 4. A value beyond the range of int stops at its limit, and
    // NaN becomes 0.
    for (const auto& [value, rounded] :
         {std::pair{0.5f, 0}, {2.5f, 2}, {3.5f, 4}, {-1.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}})
        EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
    EXPECT_FLOAT_EQ(Math::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Math::Repeat(-1, 3), 2.0f);
    // A length of zero must give 0, not the NaN of a division by it.
    EXPECT_EQ(Math::Repeat(5, 0), 0.0f);
}

TEST(Scalars, SmoothDampArrivesWithoutOvershootAtAnyFrameRate)
{
    const auto after = [](float i_Seconds, int i_Steps) {
        // The velocity is carried from step to step; starting it afresh each time would make the
        // result depend on the number of steps.
        float value = 0.0f, velocity = 0.0f;
        for (int i = 0; i < i_Steps; ++i)
        {
            value = Math::SmoothDamp(value, 10.0f, velocity, 0.3f, i_Seconds / i_Steps);
            EXPECT_LE(value, 10.0f);
        }
        return value;
    };
    EXPECT_NEAR(after(0.3f, 3), after(0.3f, 100), 1e-3f);
    EXPECT_NEAR(after(3.0f, 90), 10.0f, 1e-3f);
    // A step of no time must leave the value where it is.
    EXPECT_EQ(after(0.0f, 1), 0.0f);
}

TEST(Colors, AreReadFromAndWrittenAsHexadecimal)
{
    EXPECT_EQ(ParseHexColor("#ff8000"), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(ToHex(*ParseHexColor("#1B153380")), "#1B153380");
    // The last three have the right length and fail for the missing sign, a letter beyond F, and a
    // minus that a number parser might accept.
    for (const char* bad : {"", "#12345", "1234567", "#12345G", "#-12345"})
        EXPECT_FALSE(ParseHexColor(bad)) << bad;
    EXPECT_EQ(ToHex(Color::FromHsv(ParseHexColor("#3A7BD5")->Hsv())), "#3A7BD5");
}

TEST(Curves, FollowTheirTangentsAndHoldTheirEnds)
{
    // A quarter of the way from time 1 to 5, so 10 - 8 / 4 = 8.
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 5, 2).Evaluate(2), 8.0f);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear(1, 10, 5, 2).Evaluate(-3), 10.0f);
    EXPECT_EQ(Curve::Linear(1, 10, 5, 2).Evaluate(9), 2.0f);
    // Both keys share a time, which leaves no span to divide by; the later key wins.
    EXPECT_EQ(Curve::Linear(1, 10, 1, 2).Evaluate(1), 2.0f);
    EXPECT_EQ(Curve().Evaluate(1), 0.0f);
}

TEST(Noise, IsSmoothVariedAndWithinRange)
{
    float least = 1.0f, most = 0.0f;
    for (float x = -20.0f; x < 20.0f; x += 0.01f)
    {
        const float value = Noise::Perlin(x, 3.7f);
        ASSERT_NEAR(value, Noise::Perlin(x + 0.01f, 3.7f), 0.03f);
        least = std::min(least, value);
        most = std::max(most, value);
    }
    EXPECT_LT(least, 0.3f);
    EXPECT_GT(most, 0.7f);
}

TEST(Random, RepeatsForASeedAndLeavesOutTheTopOfAnIntegerRange)
{
    const auto draw = [](uint64_t i_Seed) {
        Random::Seed(i_Seed);
        // With 200 draws from four values, one that never turns up means a wrong range, not bad
        // luck.
        std::vector<int> values(200);
        std::ranges::generate(values, [] { return Random::Range(-2, 2); });
        return values;
    };
    const std::vector<int> values = draw(7);
    EXPECT_EQ(std::set(values.begin(), values.end()), (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(draw(7), values);
    EXPECT_NE(draw(8), values);
    EXPECT_EQ(Random::Range(3, 3), 3);
}

/*
 * Checks the easing curves through GetEase, first at and beyond their ends and then at chosen
 * points inside.
 */
#include "framework/easing/EaseUtils.h"

#include "engine/core/Enum.h"

#include <gtest/gtest.h>

using EaseUtils::Type;

TEST(EaseUtilsTest, EveryEaseHoldsItsExactEnds)
{
    for (const Enumerator& ease : Enumerators<Type>)
    {
        // Compared exactly, because an animation must land on its target without a rounding error.
        // Times outside 0 to 1 hold the nearer end.
        for (const float t : {-5.0f, 0.0f, 1.0f, 5.0f})
            EXPECT_EQ(GetEase(static_cast<Type>(ease.Value), 0.7f, 0.1f, t), t > 0 ? 0.1f : 0.7f) << ease.Name;
    }
    // A number that names no ease gives 0, not the start value 2.
    EXPECT_EQ(GetEase(static_cast<Type>(41), 2, 4, 0.5f), 0);
    EXPECT_EQ(GetEase(static_cast<Type>(-1), 2, 4, 0.5f), 0);
}

TEST(EaseUtilsTest, CurvesHaveTheirShapes)
{
    // The points are easy to work out by hand. QuadOutIn at 0.25 is halfway through its first
    // half: 0.5 * (1 - 0.5 * 0.5) = 0.375. ExpoIn just after 0 is already 2^-10, so its exact
    // start needs a case of its own.
    const std::tuple<Type, float, float> cases[] = {{Type::Linear, 0.25f, 0.25f},
                                                    {Type::QuadInOut, 0.25f, 0.125f},
                                                    {Type::QuadOutIn, 0.25f, 0.375f},
                                                    {Type::CubicOut, 0.5f, 0.875f},
                                                    {Type::QuartIn, 0.5f, 0.0625f},
                                                    {Type::QuintInOut, 0.75f, 0.984375f},
                                                    {Type::SineIn, 2 / 3.0f, 0.5f},
                                                    {Type::ExpoIn, 1e-6f, 0.000977f},
                                                    {Type::CircIn, 0.6f, 0.2f},
                                                    {Type::ElasticOut, 0.15f, 1.35355f},
                                                    {Type::BackIn, 0.5f, -0.0876975f},
                                                    {Type::BounceOut, 1 / 2.75f, 1},
                                                    {Type::BounceOut, 1.5f / 2.75f, 0.75f},
                                                    {Type::BounceIn, 0.125f / 2.75f, 0.015625f}};
    for (const auto& [type, t, expected] : cases)
        EXPECT_NEAR(GetEase(type, 0, 1, t), expected, 1e-5f) << EnumName(type);
}

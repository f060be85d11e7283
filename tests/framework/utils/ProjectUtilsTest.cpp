/*
 * Checks the small helpers for numbers, rotations, names and colours against fixed results. None
 * of them needs a world, so these are plain tests. The cases sit mostly at the edges: halves,
 * changes of unit, empty text, zero rotations and the smallest integer.
 */
#include "framework/utils/ProjectUtils.h"

#include "framework/utils/ColorThemeUtils.h"
#include "framework/utils/TextUtils.h"

#include <gtest/gtest.h>

using namespace Ravix::Game::Utils;

TEST(ProjectUtilsTest, NumbersAreWrittenCompactly)
{
    // Shortening starts at 10000 and keeps four significant digits. The unit is chosen before
    // rounding, so 999999 is 999.999k and becomes 1000k, not 1M.
    const std::pair<int, const char*> cases[] = {{-5, "-5"},        {9999, "9999"},     {10000, "10k"},
                                                 {12340, "12.34k"}, {99999, "100k"},    {123456, "123.5k"},
                                                 {999999, "1000k"}, {1234567, "1.23M"}, {123456789, "123.5M"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(ProjectUtils::FormatCompactNumber(number), text);
}

TEST(ProjectUtilsTest, HalvesRoundToEven)
{
    // Eleven frames have ten gaps between them: 0.25 is 2.5 gaps and goes to the even 2, 0.35 is
    // 3.5 and goes to 4.
    for (const auto& [value, snapped] : {std::pair(0.34f, 0.3f), {0.36f, 0.4f}, {0.25f, 0.2f}, {0.35f, 0.4f}})
        EXPECT_FLOAT_EQ(ProjectUtils::RoundToNearestFrame(11, value), snapped);
    // A single frame has no gaps, and the answer is 0 instead of a division by zero.
    EXPECT_EQ(ProjectUtils::RoundToNearestFrame(1, 0.7f), 0);
    // Channels are clamped first, 0.5 becomes 128 or 80 in hex, and alpha is left out.
    EXPECT_EQ(ProjectUtils::ColorToHex({2, 0.5f, -1, 0.3f}), "#FF8000");
}

TEST(ProjectUtilsTest, ARotationIsDampedTheShorterWay)
{
    // The same rotation as the plain one with its sign turned, which would lead the long way round
    // if followed component by component.
    const Quaternion target = -FromEuler(0, 90, 0);
    const Quaternion nothing(0, 0, 0, 0);
    Quaternion velocity = nothing;
    Quaternion rotation = ProjectUtils::SmoothDamp(Identity, target, velocity, 0.1f, 0);
    EXPECT_EQ(rotation, Identity);
    for (int frame = 0; frame < 60; ++frame)
    {
        rotation = ProjectUtils::SmoothDamp(rotation, target, velocity, 0.1f, 1 / 60.0f);
        // The two angles add up to 90 only while the rotation stays on the short arc between start
        // and target.
        ASSERT_NEAR(Angle(Identity, rotation) + Angle(rotation, target), 90, 0.1f);
    }
    EXPECT_LT(Angle(rotation, target), 0.1f);

    velocity = nothing;
    // Rotations of length zero can't be normalised, and the velocity must still stay free of NaN.
    ProjectUtils::SmoothDamp(nothing, nothing, velocity, 0.1f, 0.1f);
    EXPECT_EQ(velocity, nothing);
}

TEST(TextUtilsTest, TidiesNames)
{
    EXPECT_EQ(TextUtils::Humanize("frying_pAN-of-DOOM"), "Frying Pan Of DOOM");
    EXPECT_EQ(TextUtils::ProcessID("é 1.ж/a_b", false), "é-1-ж-a_b");
    EXPECT_EQ(TextUtils::ProcessID("a b/c", true), "a-b/c");
    EXPECT_EQ(TextUtils::ProcessNamespace("ravix.game.utils"), "Utils");
    EXPECT_EQ(TextUtils::ProcessNamespace("ravix."), "");
}

TEST(ColorThemeUtilsTest, ParsesShadesAndPicksColours)
{
    using namespace ColorThemeUtils;
    EXPECT_EQ(Parse("#ff000080"), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(Parse("00FF00"), Color::Green);
    for (const char* bad : {"", "#12345", "#gg0000", "#1234567890"})
        EXPECT_EQ(Parse(bad), Color::Clear) << bad;

    EXPECT_EQ(GetDarkTheme(Type::Background), Parse("383838"));
    // Lightening isn't clamped, so a channel may pass 1.
    EXPECT_FLOAT_EQ(GetLighter(Type::White).r, 1.25f);
    EXPECT_EQ(ColorFromHash(-7), Get(Type::Red));
    EXPECT_EQ(ColorFromHash(6), Parse("347480"));
    // The smallest int has no positive counterpart, so a plain negation would overflow before an
    // index is made.
    EXPECT_EQ(ColorFromHash(std::numeric_limits<int>::min()), Get(Type::Blue));
}

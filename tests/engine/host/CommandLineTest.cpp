/*
 * Feeds word lists to the command line parser and checks what it stores in HostOptions, or that it
 * refuses a bad size with the code 2 and a sample size on stderr.
 */
#include "engine/host/CommandLine.h"

#include <gtest/gtest.h>

namespace
{
// Empty when the words were accepted, otherwise the code that the parser gave.
std::optional<int> Parse(std::vector<const char*> i_Words, HostOptions& o_Options)
{
    // The first argument is the program's own name, so the words under test start at index 1.
    i_Words.insert(i_Words.begin(), "game");
    return CommandLine("game", "").AddGameOptions(o_Options).Parse(static_cast<int>(i_Words.size()), i_Words.data());
}
}

TEST(CommandLineTest, ReadsTheGamesOptions)
{
    HostOptions options;
    EXPECT_FALSE(
        Parse({"--size", "768x1024", "--seed", "7", "--locale", "de-DE", "--offline", "--data-dir", "d"}, options));
    EXPECT_EQ(options.Size, Vector2Int(768, 1024));
    EXPECT_EQ(options.World.Seed, 7u);
    EXPECT_EQ(options.World.DataFolder, "d");
    EXPECT_EQ(options.Locale, "de-DE");
    EXPECT_TRUE(options.IsOffline);
}

TEST(CommandLineTest, ASizeThatCannotBeShownIsBadUsage)
{
    for (const char* size : {"540", "540x", "0x960", "540x960x2", "-540x960", "99999999999x960"})
    {
        HostOptions options;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse({"--size", size}, options), 2) << size;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("540x960"), std::string::npos);
    }
}

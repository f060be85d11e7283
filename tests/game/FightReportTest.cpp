/*
 * Plays a whole won fight through the real menus by script, claims the reward with a video, and
 * then compares the stored coins and the analytics lines with what such a session should leave
 * behind.
 */
#include "engine/platform/Store.h"
#include "engine/playtest/Playtest.h"
#include "services/ServicesTest.h"

using testing::HasSubstr;
using FightReport = ServicesTest;

TEST_F(FightReport, AWonFightIsReportedAndItsVideoClaimPaysTriple)
{
    // The fixture's world has to end first, because the playtest brings its own.
    EndWorld();
    std::ostringstream output;
    Playtest game({.World = {.DataFolder = TempFolder()}}, 60, output);
    // The tutorials are turned off once the playtest exists and before the game starts and reads
    // these values.
    for (const char* topic : {"Video", "Stage", "Weapon", "Card"})
        Store::SetInt(fmt::format("Is{}TutorialActiveTutorial", topic), 0);
    ASSERT_TRUE(game.Start());

    std::istringstream script(R"(
        until tappable Accept Button
        tap Accept Button
        until tappable Play Button
        tap Play Button
        fight skilled
        until tappable Claim Button
        tap Claim Button
        until screen Ad
        until closed Ad
        wait 3
        expect store.Coin 450)");
    ASSERT_TRUE(game.RunScript(script, "win"));

    const std::vector<std::string> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], R"({"event":"level_start","params":{"level_number":1,"level_name":"dojo","level_count":0,)"
                        R"("level_random":false,"level_type":"normal","game_mode":"versus"}})");
    // The fight's duration is not fixed, so it is taken from the line itself and put into the
    // expected text. A line that does not parse gives 0 and fails the next check.
    const int seconds = static_cast<int>(Json::Parse(lines[1]).value_or(Json())["params"]["time"].Number());
    EXPECT_GT(seconds, 0);
    EXPECT_EQ(lines[1], R"({"event":"level_finish","params":{"level_number":1,"level_name":"dojo","level_count":1,)"
                        R"("level_random":false,"level_type":"normal","game_mode":"versus","result":"win","time":)" +
                            std::to_string(seconds) + R"(,"continue":0}})");
    EXPECT_THAT(lines[4], HasSubstr(R"("placement":"level_complete_claim_rv","result":"Watched")"));
}

/*
 * Checks what the analytics services report, when they start and how the local event file behaves
 * at its limits. The first tests load the main scene and look at the log, the written lines and
 * the state of each service. The later ones report events straight to the event service, then fill
 * the file or take away its folder or its room. KeepData has to come before the file is used,
 * since it chooses the folder and restarts the world.
 */
#include "engine/host/Host.h"
#include "engine/platform/Store.h"
#include "engine/services/local/LocalEventAnalytics.h"
#include "engine/services/local/LocalMarketing.h"
#include "framework/settings/GameSettings.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "support/Refusals.h"

#include <filesystem>

using namespace RavixSDK;
using testing::ElementsAre;
using Analytics = ServicesTest;

TEST_F(Analytics, AVideoIsReportedInOrderAndNoKeyIsEverWritten)
{
    // Set ahead of KeepData, whose restart is the one that takes up the options.
    m_Options.IsDebugBuild = true;
    KeepData();
    AnalyticsEditor& settings = GameSettings::Instance()->Analytics;
    // One word stands in for all four keys, so a single search of the log finds whichever of them
    // leaks.
    settings.AdsSdkKey = settings.AttributionSdkId = settings.EventAnalyticsSdkId = settings.SocialSdkId = "hush";
    // With the consent already stored, the flow needs no click before the ads can start.
    Store::SetInt("cons", 1);
    ASSERT_TRUE(Scene::Load(Host::MainScene));
    RunFor(0.5f);
    AdsManager::Instance()->ShowRewardVideo(eRewardVideoPlacements::get_stage_rv);
    RunFor(5.0f);

    const auto line = [](std::string_view i_Event, std::string_view i_Result) {
        // Doubled braces are how fmt writes one brace. The lines are compared as text, so the
        // order of the fields counts as well.
        return fmt::format(R"({{"event":"{}","params":{{"ads_type":"rewarded","placement":"get_stage_rv",)"
                           R"("result":"{}","connection":true}}}})",
                           i_Event, i_Result);
    };
    EXPECT_THAT(AnalyticsLines(), ElementsAre(line("video_ads_available", "success"),
                                              line("video_ads_started", "start"), line("video_ads_watch", "Watched")));
    EXPECT_EQ(CountLogged("[Event]: Initialization"), 3);
    EXPECT_EQ(CountLogged("    result : Watched\n    connection : True\n"), 1);
    // Counts can't be negative, so a sum of 0 means that neither word was logged.
    EXPECT_EQ(CountLogged("hush") + CountLogged("local-ruleset"), 0);
}

TEST_F(Analytics, OnlyAttributionAndAdsWaitForConsent)
{
    ASSERT_TRUE(Scene::Load(Host::MainScene));
    RunFor(1.0f);
    m_World->SetPaused(true);
    // Coming back from the pause activates the social platform a second time, which makes the 2
    // expected below.
    m_World->SetPaused(false);
    EXPECT_TRUE(IEventAnalytics::Get().IsActivated());
    EXPECT_EQ(World::Get<LocalSocialPlatform>().Activations(), 2);
    // Either of the two having started before the click would fail this.
    EXPECT_FALSE(World::Get<LocalAttribution>().IsStarted() || AdsManager::Instance()->IsInit());

    Click("Accept Button");
    Step(2);
    EXPECT_TRUE(World::Get<LocalAttribution>().IsStarted() && AdsManager::Instance()->IsInit());
    EXPECT_EQ(CountLogged("[ANALYTICS]"), 0);
}

TEST_F(Analytics, TheFileKeepsItsNewestWholeLinesWithinItsBound)
{
    KeepData();
    IEventAnalytics::Get().Activate({.DataSending = true});
    for (int i = 0; i < 300; ++i)
    {
        IEventAnalytics::Get().ReportEvent("big", Json().Set("text", std::string(5000, 'x')).Set("number", i));
        Step();
        // Checked after each event, since the file could pass its bound for a while and be short
        // again at the end.
        ASSERT_LE(std::filesystem::file_size(TempFolder() + "/analytics.jsonl"), LocalEventAnalytics::MostBytes);
    }
    const std::vector<std::string> lines = AnalyticsLines();
    ASSERT_GT(lines.size(), 40u);
    // The kept lines must be the last ones without a gap: if 250 are left, they run from number 50
    // to 299. A line cut in half doesn't parse and so matches no number.
    for (size_t number = 300 - lines.size(); const std::string& line : lines)
        EXPECT_EQ(Json::Parse(line).value_or(Json())["params"]["number"], Json(number++));
}

TEST_F(Analytics, SaysWhichFileItCantWriteWhyAndWhatToDo)
{
    const std::string file = TempFolder() + "/analytics.jsonl";
    const auto report = [this](std::string_view i_Event) {
        IEventAnalytics::Get().ReportEvent(i_Event, Json().Set("text", std::string(100, 'x')));
        Step();
    };
    KeepData();
    IEventAnalytics::Get().Activate({.DataSending = true});
    {
        // The folder refuses writes until this block ends.
        const ReadOnly folder(TempFolder());
        report("refused");
    }
    EXPECT_EQ(CountLogged("Can't write " + file +
                          ": Permission denied. Let the game write in that folder, or choose another one with "
                          "--data-dir. Until then, events are left out of it."),
              1);

    Restart();
    IEventAnalytics::Get().Activate({.DataSending = true});
    report("kept");
    {
        // Room for a part of the next line, which is then taken back, since the one after would run into it.
        const NoRoom full(std::filesystem::file_size(file) + 40);
        report("lost");
    }
    EXPECT_EQ(CountLogged("Can't write " + file + ": File too large. Free some room on the disk."), 1);
    // Neither the refused event nor the lost one is written later, and the part of the lost one is
    // gone.
    ASSERT_EQ(AnalyticsLines().size(), 1u);
    EXPECT_EQ(Json::Parse(AnalyticsLines()[0]).value_or(Json())["event"], Json("kept"));
    report("later");
    // A second line of its own shows that writing goes on once there is room again.
    EXPECT_EQ(AnalyticsLines().size(), 2u);
}

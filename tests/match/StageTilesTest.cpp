/*
 * Plays the stage tiles of the menu as a player would, with a saved game prepared for each case,
 * and checks the three ways to open a stage: coins, videos and level. Each test picks a stage by
 * its unlock method, taps its tile through the shopper, and reads the tile's texts and parts by
 * their path in the scene. Restarts in between prove that a purchase or a cleared badge was saved.
 */
#include "devtools/playing/Shopper.h"
#include "engine/host/Host.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "loadout/coins/CollectableManager.h"
#include "match/stages/StageManager.h"
#include "match/tiles/StageItem.h"
#include "support/SavedGameTest.h"

using namespace Ravix::Game::Levels::Stages;
using Ravix::Game::Enums::eUnlockMethod;

namespace
{
class StageTiles : public SavedGameTest
{
protected:
    // Gives the first stage in list order with this method. The content must hold one, as the
    // found entry is dereferenced at once.
    static StageData& FirstBy(eUnlockMethod i_Method)
    {
        return *std::ranges::find(StageManager::Instance()->GetStages(), i_Method, &StageData::UnlockMethod);
    }

    // Tiles are named from 1 while indices start at 0, so the stage with index 0 is looked up
    // under "Stage 1/".
    static std::string PathIn(const StageData& i_Stage, std::string_view i_Part)
    {
        return fmt::format("Stage {}/{}", i_Stage.Index + 1, i_Part);
    }

    void Tap(const StageData& i_Stage)
    {
        Shopper(*m_Game).ScrollToAndTap(*StageManager::Instance()->StageItems()[i_Stage.Index]);
        EXPECT_FALSE(m_Game->HasFailed()) << m_Game->Failure();
    }
};
}

TEST_F(StageTiles, AStageIsBoughtForItsFullPriceAndCanBePlayedAfterARestart)
{
    StartGame({{"HighScoreLevel", 2}});
    const int price = FirstBy(eUnlockMethod::Money).RequiredMoney;
    // One coin short, the tap must change nothing; at the exact price it must unlock the stage and
    // leave 0 coins.
    for (const int coins : {price - 1, price})
    {
        ::CollectableManager::Instance()->SetCollectable(eCollectableType::Coin, coins);
        Tap(FirstBy(eUnlockMethod::Money));
        EXPECT_EQ(Shows(PathIn(FirstBy(eUnlockMethod::Money), "Unlocked")), coins == price);
        EXPECT_EQ(Store::GetInt("Coin"), coins == price ? 0 : coins);
    }

    Relaunch();
    // The purchase emptied the balance, so this tap can't pay again and depends on what was saved.
    Tap(FirstBy(eUnlockMethod::Money));
    ASSERT_TRUE(Play("until screen Screen_Gameplay"));
    EXPECT_EQ(StageManager::Instance()->CurrentStageData, &FirstBy(eUnlockMethod::Money));
}

TEST_F(StageTiles, OnlyVideosWatchedToTheEndCount)
{
    StartGame({{"HighScoreLevel", 2}});
    const StageData& stage = FirstBy(eUnlockMethod::Ads);
    const std::string counter = PathIn(stage, "By Videos/Action/Top Text");
    ASSERT_TRUE(Play("wait 4"));
    Tap(stage);
    // This video is closed early and must not count: the first pass of the loop still expects 0
    // watched.
    ASSERT_TRUE(Play("tap Close Ad\n until closed Ad\n wait 4"));
    // The counter is read before each video. If 3 were required, it would show 0/3, 1/3 and 2/3,
    // and the third video would open the stage.
    for (int watched = 0; watched < stage.RequiredAdsToWatch; ++watched)
    {
        EXPECT_EQ(Reads(counter), fmt::format("{}/{}", watched, stage.RequiredAdsToWatch));
        // On the video button itself, which must leave the tap to the tile.
        m_Game->TapAt(RectTransform::Of(*UiProbe::Find(counter))->ScreenRect().Center() / Screen::Size());
        ASSERT_TRUE(Play("until screen Ad\n until closed Ad\n wait 4"));
    }
    EXPECT_TRUE(Shows(PathIn(stage, "Unlocked")));
}

TEST_F(StageTiles, ALevelOpensAStageWhichIsBadgedUntilPlayed)
{
    StartGame({{"HighScoreLevel", 2}});
    const int level = FirstBy(eUnlockMethod::Level).RequiredLevel;
    Tap(FirstBy(eUnlockMethod::Level));
    EXPECT_EQ(Reads(PathIn(FirstBy(eUnlockMethod::Level), "By Level/Action/Top Text")), fmt::format("2/{}", level));

    StartGame({{"HighScoreLevel", level}});
    const std::string badge = PathIn(FirstBy(eUnlockMethod::Level), "Badge");
    EXPECT_TRUE(Shows(badge));
    Tap(FirstBy(eUnlockMethod::Level));
    Relaunch();
    EXPECT_FALSE(Shows(badge));
}

TEST_F(StageTiles, AnOpenStageNamesItsKindAsPlayersSpellIt)
{
    StartGame({{"HighScoreLevel", 4}});
    // Stages of the same kind share one key, so the map ends up with one entry for each kind that
    // is open at level 4.
    std::map<std::string, std::string> kinds;
    for (const StageData& stage : StageManager::Instance()->GetStages())
        if (stage.IsUnlocked())
            kinds[std::string(EnumName(stage.Type))] = Reads(PathIn(stage, "Unlocked/Picture/Top Text"));
    EXPECT_EQ(kinds, (std::map<std::string, std::string>{{"Skirmash", "Skirmish"}, {"Versus", "Versus"}}));
}

TEST_F(StageTiles, MoreStagesThanTilesIsAnErrorButAllTilesAreFilled)
{
    const std::string entry = R"({"Stage": "stages/Dojo.json", "Theme": "themes/Dojo.json"})";
    WriteContent("stages/Stages.json", fmt::format(R"({{"$type": "StageDataEditor", "m_Stages": [{}]}})",
                                                   fmt::join(std::vector(20, entry), ",")));
    // The content is written before the restart, so that the new run loads the 20 entries.
    Restart();
    Store::SetInt("HighScoreLevel", 4);
    ASSERT_TRUE(Scene::Load(Host::MainScene));
    Step(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(CountLogged("tiles for 20 stages"), 1);
    // Since names start at 1, the number of tiles is also the name of the last one, which must be
    // filled too.
    EXPECT_TRUE(Shows(fmt::format("Stage {}/Unlocked", StageManager::Instance()->StageItems().size())));
}

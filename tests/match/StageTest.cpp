/*
 * Checks what stages do in and around a match: the spawn points they hand out, what their
 * validation logs, and how selecting, unlocking and resetting work. The tests take entries by
 * index from the stage manager, act through it or the screen transition, then read back the store,
 * the logged errors or the scene.
 */
#include "match/stages/Stage.h"
#include "engine/render/Graphics.h"
#include "framework/screens/Screen_Transition.h"
#include "framework/settings/GameConfig.h"
#include "match/themes/Theme.h"
#include "support/MatchTest.h"

#include <set>

using namespace Ravix::Game::Levels;
using Ravix::Game::Themes::Theme;
using StageTest = MatchTest;

TEST_F(StageTest, ABrawlDrawsDistinctPointsAfterTheFirstAndNoMoreThanItHas)
{
    const Stage* market = Instantiate(Stages().GetStage(Brawl)->Stage);
    EXPECT_EQ(market->StageName(), "market");
    // A request beyond what the market has is cut to its count: 9 gives 5. The set drops repeats,
    // so a point drawn twice among three would leave 2 and fail.
    for (const auto& [asked, given] : {std::pair(0, 0u), {1, 1u}, {3, 3u}, {9, 5u}})
    {
        RavixSDK::GameConfig::Instance()->Levels.FixSpawnCount(asked);
        const std::vector<SpawnPoint*> points = market->GetAISpawns();
        ASSERT_EQ(std::set(points.begin(), points.end()).size(), given);
        EXPECT_TRUE(points.empty() || points.front()->Name() == "Opponent 1");
        EXPECT_EQ(std::ranges::count(points, market->GetPlayerSpawn()), 0);
    }
}

TEST_F(StageTest, ValidationFindsAnOpponentWhoCannotReachThePlayer)
{
    Spawn(R"({"Template": "stages/Dojo.json", "Overrides": {"Opponent 1": {"Transform": {"Position": [0, 0, 12]}}}})")
        ->GetComponent<Stage>()
        ->OnValidate();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(CountLogged("no way from Opponent 1 to Player"), 1);
}

TEST_F(StageTest, ReachingALevelUnlocksItsStageOnTheWayBackToTheMenu)
{
    const Stages::StageData& market = *Stages().GetStage(Brawl);
    SetLevel(market.RequiredLevel);
    EXPECT_TRUE(Stages().GetStage(Duel)->IsUnlocked());
    // Reaching the level is not enough by itself; the flag appears in the store after the reset
    // below.
    EXPECT_FALSE(market.IsUnlocked());

    Screen_Transition::GameReset();
    RunFor(3);
    EXPECT_EQ(Store::GetInt("IsUnlockedStage_Market_1"), 1);
    EXPECT_TRUE(market.IsNew());
    Stages().SelectStage(Stages().GetStage(Brawl));
    EXPECT_EQ(Store::GetInt("HasShownNotificationStage_Market_1"), 1);
    EXPECT_TRUE(IsOpen("Screen_MatchMaking"));
    EXPECT_FALSE(IsOpen("Screen_Transition"));
}

TEST_F(StageTest, AnEntryWithoutItsTemplateOrThemeStartsNoMatch)
{
    // A copy, so that clearing its pointers leaves the manager's own entry whole.
    Stages::StageData entry = *Stages().GetStage(Duel);
    entry.Theme = nullptr;
    Stages().SelectStage(&entry);
    entry.Stage = nullptr;
    Stages().SelectStage(&entry);
    // In the second call both pointers are null, yet only the template is logged: that check comes
    // before the one for the theme.
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"No Theme Found", "No Level Template Found"}));
    EXPECT_FALSE(Stages().CurrentStage);
    EXPECT_FALSE(IsOpen("Screen_Transition"));
}

TEST_F(StageTest, AStageAndItsThemeLastUntilTheGameReset)
{
    const Color menuFog = Graphics::Fog().Tint;
    Stages().SelectStage(Stages().GetStage(Brawl));
    StartMatch(Duel);
    // The match starts on top of the Brawl selection; a count of 1 shows that two stages never
    // stand side by side here.
    EXPECT_EQ(Scene::FindAll<Stage>().size(), 1u);
    EXPECT_EQ(Graphics::Fog().Tint, Stages().GetSelectedStage()->Theme->FogColor);

    Screen_Transition::GameReset();
    RunFor(3);
    EXPECT_FALSE(Scene::Find<Stage>());
    EXPECT_FALSE(Fighter(0));
    EXPECT_EQ(Graphics::Fog().Tint, menuFog);
}

/*
 * Loses a duel, waits for the revive offer and turns it down, once for each value of the setting
 * that decides what follows.
 */
#include "framework/screens/MenuManager.h"
#include "framework/settings/GameConfig.h"
#include "support/MatchTest.h"

using namespace RavixSDK;
using FailedLevel = MatchTest;

TEST_F(FailedLevel, GivingUpTheReviveEitherResetsTheGameOrOpensTheFailedScreen)
{
    for (const bool resets : {true, false})
    {
        GameConfig::Instance()->Menus.OpenLevelFailedScreenAfterReviveScreen = resets;
        StartMatch(Duel);
        GameManager::Instance()->GameOver(false);
        ASSERT_TRUE(RunUntil([] { return MenuManager::Instance()->IsScrenOpened("Screen_LevelFailedWithRevive"); }));
        // The call with true gives up the revive, so it has to wait until that screen is open.
        GameManager::Instance()->GameOver(true);
        RunFor(0.5f);
        EXPECT_EQ(GameState(), resets ? eGameState::Idle : eGameState::GameOver);
        EXPECT_EQ(IsOpen("Screen_LevelFailed"), !resets);
    }
}

/*
 * Starts the game on saves with odd names and balances, and checks that the screens show a cleaned
 * value while the store keeps the raw one.
 */
#include "FightScreensTest.h"
#include "shops/coins/CollectableContainer.h"

#include <climits>

namespace
{
/// A save written by another program, or by hand, holds what no player could have typed or earned.
using StoredValuesTest = FightScreensTest;

TEST_F(StoredValuesTest, AStoredNameIsShownAsATypedOneWouldBeAndKeptAsItIs)
{
    const std::string hostile = "Kim\nLee\x01\t" + std::string(40, 'W');
    // The hostile name loses its control characters and is cut to ten: KimLee and four W. A name
    // with nothing left falls back to PLAYER 1. That default keeps its space only when it is
    // stored exactly; with a line break after it, it is cleaned like any other and loses both.
    const std::pair<std::string, std::string> names[] = {
        {"PLAYER 1", "PLAYER 1"},       {"BlTiger900", "BlTiger900"},
        {"Kim\nLee", "KimLee"},         {std::string(40, 'W'), "WWWWWWWWWW"},
        {hostile, "KimLeeWWWW"},        {"\x1b[2J\r\n\xc3\xa9", "2J"},
        {"\r\n\xc3\xa9 -", "PLAYER 1"}, {"PLAYER 1\n", "PLAYER1"},
    };
    for (const auto& [stored, shown] : names)
    {
        SCOPED_TRACE(testing::PrintToString(stored));
        StartGame({{"HighScoreLevel", 2}, {"PlayerStoredName", stored}});
        EXPECT_EQ(Reads("PlayerProfile/Player Name"), shown);
        EXPECT_EQ(Store::GetString("PlayerStoredName"), stored);
    }

    StartGame({{"PlayerStoredName", hostile}});
    startFight();
    EventManager::OnCharacterTakeDown::Trigger(player(), opponents().front());
    for (Fighter opponent : opponents())
        opponent->Kill();
    play("until tappable No Thanks Button");
    EXPECT_EQ(Reads("Row 1/Fighter"), "KimLeeWWWW");
}

TEST_F(StoredValuesTest, ABalanceBelowNothingShowsAsNothingAndIsKeptAsItIs)
{
    // INT_MIN has no positive counterpart in an int, so it also catches code that negates the
    // balance.
    for (const int balance : {-5, INT_MIN})
    {
        StartGame({{"HighScoreLevel", 2}, {"Coin", balance}});
        int counters = 0;
        for (const CollectableContainer* counter : Scene::FindAll<CollectableContainer>())
            if (counter->GetSceneObject()->IsActiveInHierarchy())
            {
                ++counters;
                EXPECT_EQ(
                    counter->GetSceneObject()->FindDescendant("Collectable Text")->GetComponent<Text>()->GetText(),
                    "0");
            }
        // Without an active counter the loop would have checked nothing.
        EXPECT_GT(counters, 0);
        EXPECT_EQ(Store::GetInt("Coin"), balance);
    }
}
}

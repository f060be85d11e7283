/*
 * Drives the card shop and the deck drawer through scripted taps, then checks the widgets, the
 * saved store and the managers behind them. SetUp puts a catalogue of nine cards in place,
 * OpenShop starts the game with given saved values and enters the shop, and Play runs the taps.
 * Tile numbers in the scripts depend on the catalogue, the saved level and the open tab, so a
 * change to one of these moves the tiles that the tests tap. A second OpenShop within a test acts
 * as a restart that keeps earlier progress.
 */
#include "fighters/combat/strike/Strike.h"
#include "fighters/pilots/Player.h"
#include "fighters/pilots/ShortcutPlayer.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/screens/MenuManager.h"
#include "loadout/managers/DeckManager.h"
#include "shops/cards/Screen_FightCardShop.h"
#include "support/SavedGameTest.h"

#include <gmock/gmock.h>

using namespace Ravix::Game::Shops;
using Ravix::Game::Entities::Characters::Players::ShortcutPlayer;
using testing::ElementsAre;

namespace
{
class CardShop : public SavedGameTest
{
protected:
    void OpenShop(const StoreValues& i_Saved = {})
    {
        // A failed assertion below ends only this helper, so the test that called it still goes on
        // to its own checks.
        StartGame(i_Saved);
        ASSERT_TRUE(Play("tap Card Slot\nwait 0.5"));
    }

    static std::vector<std::string> Tiles()
    {
        std::vector<std::string> names;
        // Tiles that are switched off stay in Items(), so they are skipped here. The result counts
        // from 0 while the scripts count from 1: at(5) is Tile 6.
        for (const auto& tile : Scene::Find<FightCards::Screen_FightCardShop>()->Items())
            if (tile->IsActiveAndEnabled())
                names.push_back(tile->ItemData()->Name);
        return names;
    }

    static std::vector<std::string> Deck()
    {
        std::vector<std::string> names;
        for (const auto* slot : Decks::DeckManager::Instance()->GetDecks())
            names.push_back(slot->CardInSlot());
        return names;
    }

    /// A small catalogue of real cards, so that balancing the shipped one doesn't move these tests.
    void SetUp() override
    {
        WriteContent("shops/FightCardShop.json", R"({"$type": "FightCardShop", "m_Cards": [
            {"Name": "Punch_ST_001", "ItemRarity": "Epic"},
            {"Name": "Punch_ST_003", "UnlockMethod": "Ads", "RequiredAdsToWatch": 2},
            {"Name": "Kick_TD_001", "UnlockMethod": "Money", "RequiredMoney": 200, "CardType": "KnockDown"},
            {"Name": "Prop_ST_001", "UnlockMethod": "Level", "RequiredLevel": 2},
            {"Name": "Kick_ST_001", "UnlockMethod": "Money", "RequiredMoney": 100, "ItemRarity": "Mythic"},
            {"Name": "Kick_ST_002", "UnlockMethod": "Level", "RequiredLevel": 9},
            {"Name": "Punch_ST_002"},
            {"Name": "Punch_ST_006", "ItemRarity": "Rare"},
            {"Name": "Punch_TD_001", "ItemRarity": "Rare", "CardType": "KnockDown"}]})");
    }
};
}

TEST_F(CardShop, OwnedCardsComeFirstByRarityAndABoughtOneMovesUpAtOnce)
{
    OpenShop({{"HighScoreLevel", 2}, {"Coin", 100}});
    // The first five are owned, from the cards without a rarity up to Epic, and Prop_ST_001 is
    // among them because level 2 is reached. The locked ones follow by method: level, then money
    // with the cheaper first (100, 200), then videos.
    EXPECT_THAT(Tiles(), ElementsAre("Punch_ST_002", "Prop_ST_001", "Punch_ST_006", "Punch_TD_001", "Punch_ST_001",
                                     "Kick_ST_002", "Kick_ST_001", "Kick_TD_001", "Punch_ST_003"));
    // Tile 2 was earned by level, Tile 7 costs exactly the 100 coins held, and Tile 8 costs 200.
    EXPECT_EQ(std::tuple(Shows("Tile 2/Badge"), Shows("Tile 7/Badge"), Shows("Tile 8/Badge")),
              std::tuple(true, true, false));

    ASSERT_TRUE(Play("tap Tile 7\nwait 0.5\ntap Action Button/Root\nexpect store.Coin 0"));
    EXPECT_TRUE(Shows("Item/Unlocked"));
    // Mythic ranks behind Epic, so the bought card lands after the five owned ones, at index 5,
    // and passes the locked Kick_ST_002.
    EXPECT_EQ(Tiles().at(5), "Kick_ST_001");

    ASSERT_TRUE(Play("tap Panel/Close Button\nuntil closed Screen_CardInfo\ntap Knock-down Tab"));
    EXPECT_THAT(Tiles(), ElementsAre("Punch_TD_001", "Kick_TD_001"));
}

TEST_F(CardShop, ACardsVideosAreCountedOverARestartAndTheLastOneUnlocksIt)
{
    // The Strike tab drops the two knock-down cards, which makes Tile 7 the last of seven:
    // Punch_ST_003, the card that takes two videos.
    const std::string watch = "wait 3\ntap Strike Tab\ntap Tile 7\nwait 0.5\ntap Action Button/Root\nwait 10";
    OpenShop({{"HighScoreLevel", 2}});
    ASSERT_TRUE(Play(watch));
    EXPECT_EQ(Reads("Tile 7/For Videos/Caption/Amount"), "1/2");
    EXPECT_FALSE(Shows("Item/Unlocked"));

    // No values are given, so the first video's count has to come from the store; without it this
    // run would end at 1/2 again.
    OpenShop();
    ASSERT_TRUE(Play(watch));
    EXPECT_TRUE(Shows("Item/Unlocked"));
}

TEST_F(CardShop, ACardGoesOnlyIntoASlotOfItsTypeAndIsThereAfterARestart)
{
    OpenShop({{"HighScoreLevel", 2}});
    // Tile 2 is Prop_ST_001, a strike, while slot 4 holds a knock-down card. The slot refuses it
    // and the card goes on waiting.
    ASSERT_TRUE(Play("tap Tile 2\nwait 0.5\ntap Action Button/Root\nuntil closed Screen_CardInfo\ntap Slot 4"));
    EXPECT_TRUE(Shows("Slot 4/Shaker/Blocker") && Shows("Waiting Card") && !Shows("Drawer/Close Button"));

    ASSERT_TRUE(Play("tap Slot 3\nwait 0.5"));
    EXPECT_FALSE(Shows("Slot 4/Shaker/Blocker") || Shows("Waiting Card"));
    ASSERT_TRUE(Play("tap Drawer/Close Button\nuntil closed Screen_Deck"));
    // Tile 3 is Punch_ST_006, which the new card pushed out of slot 3.
    EXPECT_TRUE(Shows("Tile 2/Unlocked/In Deck") && !Shows("Tile 3/Unlocked/In Deck"));

    OpenShop();
    EXPECT_THAT(Deck(), ElementsAre("Punch_ST_001", "Punch_ST_002", "Prop_ST_001", "Punch_TD_001"));
    ASSERT_TRUE(Play("tap Deck Button\nwait 0.5\ntap Slot 3\nuntil screen Screen_CardInfo"));
    EXPECT_EQ(Reads("Card Name"), "Bottle");
    EXPECT_FALSE(Shows("Action Button/Root"));
}

TEST_F(CardShop, TheNextFightStrikesWithACardThatWasJustBoughtAndPutInTheDeck)
{
    OpenShop({{"HighScoreLevel", 2}, {"Coin", 100}});
    // The first tap on the action button buys the card and leaves its info screen open; the second
    // sends it to the deck. It goes into slot 1 because the fight's first strike is the one
    // checked.
    ASSERT_TRUE(Play(R"(tap Tile 7
                        wait 0.5
                        tap Action Button/Root
                        tap Action Button/Root
                        until closed Screen_CardInfo
                        tap Slot 1
                        tap Drawer/Close Button
                        until closed Screen_Deck
                        tap Home Slot
                        wait 0.5
                        tap Stage 1
                        until tappable Attack Button
                        tap Attack Button)"));
    const auto* strike = ShortcutPlayer::GetPlayer()->StateMachine()->GetStrike();
    ASSERT_TRUE(strike);
    EXPECT_EQ(strike->Name(), "Kick_ST_001");
}

TEST_F(CardShop, TheDeckShowsAnEmptySlotAsEmptyAndHidesASurplusWidget)
{
    WriteContent("shops/DeckShop.json", R"({"$type": "DeckShop", "m_Decks": [{"Name": "A"}, {"Name": "B"}]})");
    // The keys join a deck's name with its index from 0. "Lost" is not in the catalogue, so slot 2
    // has to count as empty, and slot 3 has no deck behind it.
    OpenShop({{"HighScoreLevel", 4}, {"DeckShop_A_0CardInSlot", "Punch_ST_001"}, {"DeckShop_B_1CardInSlot", "Lost"}});
    ASSERT_TRUE(Play("tap Deck Button\nwait 0.5\ntap Slot 2\nwait 0.5"));
    EXPECT_TRUE(Shows("Slot 1/Shaker/Card"));
    EXPECT_FALSE(Shows("Slot 2/Shaker/Card") || Shows("Slot 3") || UiProbe::IsOpen("Screen_CardInfo"));
}

TEST_F(CardShop, ADeckThatIsOpenedAgainWhileItSlidesAwayStaysAndCanBeClosed)
{
    OpenShop({{"HighScoreLevel", 4}});
    ASSERT_TRUE(Play("tap Deck Button\nwait 0.5\ntap Video Button\nuntil screen Screen_DeckVideo\nwait 0.5"));
    EXPECT_FALSE(Shows("Video Preview"));
    ASSERT_TRUE(Play("tap Panel/Close Button\nuntil tappable Video Button\ntap Drawer/Close Button"));

    // This call comes straight after the tap that closes the drawer. The one second wait that
    // follows gives the earlier closing time to end, so it would show if it still took the
    // reopened drawer away.
    Decks::DeckManager::Instance()->OpenDeck(Decks::eDeckState::Idle);
    ASSERT_TRUE(Play("wait 1\ntap Drawer/Close Button\nuntil closed Screen_Deck"));
    EXPECT_FALSE(Decks::DeckManager::Instance()->IsShopOpen());
}

/*
 * Plays fights to their end inside a running game and checks what the result, revive and reveal
 * screens pay, show and lead to. A test mostly calls startFight, forces the outcome with endFight,
 * taps through a script and leaves by returnToMenu. Subscriptions made in SetUp count resets and
 * transitions, which returnToMenu and the tests compare. For sudden ends, keptByAKill copies the
 * save folder between frames and startedOn later starts on such a copy, so that its level and
 * coins can be held against what was owed in that frame.
 */
#include "FightScreensTest.h"
#include "engine/core/Files.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "framework/buttons/BasicButton.h"
#include "framework/pools/PoolManager.h"
#include "framework/screens/Screen_Transition.h"
#include "loadout/coins/CollectableManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "menus/leaderboard/LeaderboardItem.h"
#include "menus/results/Screen_ItemUnlock.h"
#include "services/ads/RVButton.h"

#include <filesystem>
#include <map>

using namespace RavixSDK;
using namespace Ravix::Game::Shops;

namespace
{
class ResultScreensTest : public FightScreensTest
{
protected:
    void SetUp() override
    {
        FightScreensTest::SetUp();
        GameManager::OnGameReset.Subscribe(this, [this] { ++m_Resets; });
        EventManager::OnTransitionPreHideComplete::Register(this, [this](auto) { ++m_Transitions; });
    }

    // Take-downs are raised as events, all on the first opponent, so any knock-out count can be
    // set without a blow; they come before the deaths that decide the fight.
    void endFight(bool i_IsWon, int i_KnockOuts)
    {
        for (int i = 0; i < i_KnockOuts; ++i)
            EventManager::OnCharacterTakeDown::Trigger(player(), opponents().front());
        // The conditional yields a vector of its own, so the loop does not depend on a roster that
        // Kill may change.
        for (Fighter loser : i_IsWon ? opponents() : std::vector{player()})
            loser->Kill();
        play("until tappable No Thanks Button\nwait 1");
        // Zeroed last, so that the count covers only what happens once the offers are up; a single
        // leaving then makes it 1.
        m_Transitions = 0;
    }

    void returnToMenu()
    {
        // Read on entry: a reset that is already over does not count, and the wait would go on for
        // another one.
        const int resets = m_Resets;
        m_Game->Until(
            [&] {
                if (const SceneObject* collect = UiProbe::Find("Collect Button");
                    collect && UiProbe::IsTappable(*collect))
                    m_Game->Tap(*collect);
                return m_Resets > resets;
            },
            "the reset");
        play("until closed Screen_Transition\nuntil closed Ad");
    }

    static int coins() { return Store::GetInt("Coin"); }

    /// A copy of the save as a kill would leave it now, unless it is the same as the last one: a start on the same
    /// files is the same.
    std::optional<std::string> keptByAKill()
    {
        std::string bytes;
        // A missing file reads as empty, and the separator keeps bytes that move from one file to
        // the next from comparing equal. With three separators the text is never empty, so the
        // first call always makes a copy.
        for (const char* file : {"/save.db", "/save.db-wal", "/save.backup.db"})
            bytes += Files::Read(m_Options.DataFolder + file).value_or("") + '\0';
        if (std::exchange(m_LastKept, bytes) == bytes)
            return std::nullopt;
        const std::string copy = fmt::format("{}/killed-{}", TempFolder(), ++m_Kills);
        std::filesystem::create_directory(copy);
        // The game still runs and has its files open, so the database and its write-ahead log are
        // copied together, as they stand, and not after an orderly close.
        for (const auto& file : std::filesystem::directory_iterator(m_Options.DataFolder))
            if (file.is_regular_file())
                std::filesystem::copy_file(file.path(), copy / file.path().filename());
        return copy;
    }

    /// Starts on a save, and gives the level and the coins that it has once the first frame has paid what was promised.
    /// Without the whole game only the balance is there to pay, and a save without a level is at the first.
    std::pair<int, int> startedOn(const std::string& i_Folder, bool i_IsWholeGame)
    {
        // The running game and its world end before the folder changes, so that only what starts
        // next works on the given save.
        m_Game.reset();
        EndWorld();
        m_Options.DataFolder = i_Folder;
        // The short way starts no game and steps one frame, which makes it cheap enough to try on
        // every copied save.
        if (!i_IsWholeGame)
        {
            Restart();
            ::CollectableManager::Instance();
            Step();
            return {Store::GetInt("HighScoreLevel", 1), coins()};
        }
        m_Device.World = m_Options;
        EXPECT_TRUE(m_Game.emplace(m_Device, m_FramesPerSecond, m_Printed).Start());
        EXPECT_TRUE(m_Game->Wait(0.1f));
        return {StorageManager::Instance()->CurrentLevel(), coins()};
    }

    // Never zeroed: returnToMenu compares it with its value on entry, while endFight zeroes
    // m_Transitions.
    int m_Resets = 0;
    int m_Transitions = 0;
    int m_Kills = 0;
    std::string m_LastKept;
};

/// A result screen whose leaderboard has no rows.
class WithoutLeaderboardRows : public ResultScreensTest
{
protected:
    void SetUp() override
    {
        // Written before the base SetUp, so that whatever starts there already finds the board
        // without rows.
        WriteContent("ui/results/Leaderboard.json", R"({"RectTransform": {"Size": [940, 700]}, "Leaderboard": {}})");
        ResultScreensTest::SetUp();
    }
};

TEST_F(ResultScreensTest, PayTheFightMoneyOrThreeTimesThatAfterAVideo)
{
    struct Case
    {
        bool IsWon;
        int KnockOuts;
        bool WatchesVideo;
        int Coins;
    };
    // In this order: only a run's first defeat offers 300 for no knock-out.
    const Case cases[] = {{true, 2, true, 900},  {true, 2, false, 300}, {true, 0, true, 300},
                          {true, 0, false, 150}, {false, 0, true, 300}, {false, 0, true, 180},
                          {false, 0, false, 90}, {false, 1, true, 450}, {false, 1, false, 150}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        const int before = coins();
        startFight();
        endFight(each.IsWon, each.KnockOuts);
        const std::string button = each.WatchesVideo ? "Claim Button" : "No Thanks Button";
        // The button has to promise the same sum that the store gains after the tap. The balance
        // grows from case to case, hence the difference from before.
        EXPECT_EQ(Reads(button + "/Collectable Text"), std::to_string(each.Coins));
        play(fmt::format("until tappable {0}\ntap {0}", button));
        returnToMenu();
        EXPECT_EQ(coins() - before, each.Coins);
    }
}

TEST_F(ResultScreensTest, AKillInAnyFrameFromTheDecidingBlowToTheLandingKeepsTheLevelAndThePrize)
{
    // From the frame in which the level counts as won, what "No Thanks" pays is owed; a video's more, once its ad has
    // closed with the reward.
    constexpr int Least = 300;
    const std::tuple<std::string_view, int> claims[] = {{"No Thanks Button", Least}, {"Claim Button", 900}};
    for (const auto& [button, reward] : claims)
    {
        SCOPED_TRACE(button);
        // The restarts at the end of a round reset m_Game without always filling it again, so each
        // round starts its own game.
        StartGame();
        const int level = StorageManager::Instance()->CurrentLevel();
        startFight(level);
        const int before = coins();
        bool isWon = false;
        bool isRewarded = false;
        GameManager::OnLevelCompleted.Subscribe(this, [&] { isWon = true; });

        std::vector<std::pair<std::string, std::pair<int, int>>> kills; // Each with the level and the coins it keeps.
        int frames = 0;
        // The copy is taken before the condition is asked, so the frame that ends the wait is
        // covered too. Every frame is counted, but only a changed save is kept, together with what
        // it owes: from level 1 and 0 coins that is (1, 0), then (2, 300), then (2, 900) once the
        // video is rewarded.
        const auto killInEveryFrameUntil = [&](auto i_Condition, std::string_view i_What) {
            return m_Game->Until(
                [&] {
                    ++frames;
                    if (std::optional<std::string> kill = keptByAKill())
                        kills.emplace_back(*kill, isWon ? std::pair{level + 1, before + (isRewarded ? reward : Least)}
                                                        : std::pair{level, before});
                    return i_Condition();
                },
                i_What);
        };
        // Done by hand and not through endFight, whose waits would let frames pass without a copy.
        for (int knockOut = 0; knockOut < 2; ++knockOut)
            EventManager::OnCharacterTakeDown::Trigger(player(), opponents().front());
        for (Fighter opponent : opponents())
            opponent->Kill();
        ASSERT_TRUE(killInEveryFrameUntil(
            [&] {
                const SceneObject* offer = UiProbe::Find(button);
                return offer && UiProbe::IsTappable(*offer);
            },
            button));
        const int shown = frames;
        ASSERT_TRUE(killInEveryFrameUntil([&] { return frames - shown > 60; }, "a second's reading"));
        UiProbe::Find("Claim Button")->GetComponent<RVButton>()->OnRVSuccess.Subscribe(this, [&] {
            isRewarded = true;
        });
        // Touch takes a share of the screen, hence the division. Both phases are sent with no wait
        // between them, so that the frames after the tap run under killInEveryFrameUntil.
        const Vector2 point = *UiProbe::TapPoint(*UiProbe::Find(button)) / Screen::Size();
        m_Game->Touch(1, eTouchPhase::Began, point);
        m_Game->Touch(1, eTouchPhase::Ended, point);
        // The balance alone is not enough: the flying coins must be back in their pool too, so
        // that the copies cover the whole flight.
        ASSERT_TRUE(killInEveryFrameUntil(
            [&] { return coins() == before + reward && PoolManager::Instance()->CollectibleUI.PoolActiveCount() == 0; },
            "the landing"));

        std::map<std::pair<int, int>, int> kept;
        for (const auto& [kill, owed] : kills)
            ++kept[owed];
        // "No Thanks" knows two states, before and after the win; a video adds the one with its
        // reward. The two counts below keep the test from passing on a handful of frames or saves.
        EXPECT_EQ(kept.size(), reward == Least ? 2u : 3u);
        EXPECT_GT(frames, 120);
        EXPECT_GT(kills.size(), 3u);
        RecordProperty(fmt::format("{}: frames, saves", button), fmt::format("{}, {}", frames, kills.size()));
        const auto firstWon =
            std::ranges::find_if(kills, [&](const auto& i_Kill) { return i_Kill.second.first > level; });
        ASSERT_NE(firstWon, kills.end());
        // The second start on the same folder shows that the first one did not leave the prize to
        // be paid again.
        for (const auto& each : {*firstWon, kills.back()})
            for (int start = 0; start < 2; ++start)
                EXPECT_EQ(startedOn(each.first, true), each.second) << each.first << ", start " << start;
        for (const auto& [kill, owed] : kills)
            ASSERT_EQ(startedOn(kill, false), owed) << kill;
    }
}

TEST_F(ResultScreensTest, AGameThatEndsCleanlyOnTheResultScreenPaysWhatItHadEarnedOnce)
{
    // Two knock-outs and a win are worth 300. Leaving while the ad is still open keeps that sum,
    // and only an ad that has closed raises it to 900.
    const std::tuple<std::string_view, int> exits[] = {{"wait 0.1", 300},
                                                       {"tap Claim Button\nuntil screen Ad", 300},
                                                       {"tap Claim Button\nuntil screen Ad\nuntil closed Ad", 900},
                                                       {"tap No Thanks Button", 300}};
    for (const auto& [steps, prize] : exits)
    {
        SCOPED_TRACE(steps);
        StartGame();
        startFight();
        endFight(true, 2);
        // Read after endFight, so the level already includes the win, while the prize is not yet
        // in the balance.
        const int level = StorageManager::Instance()->CurrentLevel();
        const int before = coins();
        play(std::string(steps));
        for (int start = 0; start < 2; ++start)
        {
            Relaunch();
            EXPECT_EQ(StorageManager::Instance()->CurrentLevel(), level);
            EXPECT_EQ(coins(), before + prize) << "start " << start;
        }
    }
}

TEST_F(ResultScreensTest, ARewardThatArrivesAfterNoThanksIsNotASecondClaim)
{
    startFight();
    endFight(false, 1);
    // Copied out of the button, so that it can still be raised when the screen and its button are
    // gone: once while leaving, and once after the reset.
    const Event<> lateReward = UiProbe::Find("Claim Button")->GetComponent<RVButton>()->OnRVSuccess;
    play("tap No Thanks Button\ntap No Thanks Button");
    lateReward.Raise();
    returnToMenu();
    lateReward.Raise();
    play("wait 4");
    EXPECT_EQ(coins(), 150);
    EXPECT_EQ(m_Transitions, 1);
}

TEST_F(ResultScreensTest, AVideoThatIsClosedEarlyLeavesBothOffers)
{
    startFight();
    endFight(true, 1);
    play("until tappable Claim Button\ntap Claim Button\nuntil tappable Close Ad\ntap Close Ad\n"
         "until tappable Claim Button\nuntil tappable No Thanks Button");
    EXPECT_EQ(coins(), 0);
}

TEST_F(ResultScreensTest, ANewLevelRevealsItsCardBeforeItsWeapon)
{
    // Makes the weapon due at the same new level as the card, since the order of the two shows
    // only when both are unlocked.
    Weapons::WeaponShopManager::Instance()->GetItem("Boxing_Gloves")->RequiredLevel = 2;
    startFight();
    endFight(true, 1);
    play("tap No Thanks Button\nuntil screen Screen_ItemUnlock\nwait 0.5");
    EXPECT_FALSE(Shows("Weapon Reveal"));
    EXPECT_FALSE(Shows("Collect Button"));
    play("until tappable Collect Button");
    EXPECT_TRUE(Shows("Card Reveal/Complete"));
    EXPECT_EQ(find<Image>("Card Reveal/Complete/Icon")->GetSprite(),
              FightCards::FightCardShopManager::Instance()->GetCard("Prop_ST_001")->ShopIcon);
    EXPECT_EQ(coins(), 150);

    // Two taps must still lead to one transition; the wait leaves time for a second one to show
    // itself.
    play("wait 0.5\ntap Collect Button\ntap Collect Button\nwait 4");
    EXPECT_EQ(m_Transitions, 1);
    EXPECT_FALSE(Shows("Screen_ItemUnlock"));
}

TEST_F(ResultScreensTest, AfterAClaimTheScreenWaitsItsWholeTimeBeforeItsRevealOrItsLeaving)
{
    const struct
    {
        int RequiredLevel;
        const char* Next;
        int Frames; // At 60 a second: 1.2 s, then 0.5 s more for the way out.
    } cases[] = {{2, "Screen_ItemUnlock", 72}, {99, "Screen_Transition", 102}};
    for (const auto& each : cases)
    {
        // With 2 the win unlocks both items and the reveal comes next; with 99 nothing is due and
        // the screen leaves at once. Both must change together, or one item alone would bring up
        // the reveal.
        Weapons::WeaponShopManager::Instance()->GetItem("Boxing_Gloves")->RequiredLevel = each.RequiredLevel;
        FightCards::FightCardShopManager::Instance()->GetCard("Prop_ST_001")->RequiredLevel = each.RequiredLevel;
        startFight();
        endFight(true, 1);
        const SceneObject* button = UiProbe::Find("No Thanks Button");
        int claimed = 0;
        // The click notes its own frame, because the script's tap may take frames that must not
        // count. At 60 a second, 1.2 s make 72 frames and 1.7 s make 102.
        button->GetComponent<BasicButton>()->OnClick.Subscribe(
            this, [&claimed](const PointerEvent&) { claimed = Time::Frame(); });
        play("tap No Thanks Button");
        ASSERT_TRUE(m_Game->Until([&] { return Shows(each.Next); }, each.Next));
        EXPECT_EQ(Time::Frame() - claimed, each.Frames) << each.Next;
        returnToMenu();
    }
}

TEST_F(ResultScreensTest, ARevealOfNothingStillLetsThePlayerLeave)
{
    // returnToMenu gives up unless a reset comes, so an empty reveal must either offer Collect or
    // leave by itself.
    Screen_ItemUnlock::Open(Unlocks::UnlockData{});
    returnToMenu();
    EXPECT_FALSE(Shows("Screen_ItemUnlock"));
}

TEST_F(ResultScreensTest, TheReviveOfferEndsOnceInTheFailedScreenWhichNeedsNoFightRecord)
{
    int failures = 0;
    GameManager::OnLevelFailedNoContinue.Subscribe(this, [&] { ++failures; });
    GameManager::Instance()->GameOver(false);
    play("wait 2.5\ntap Revive Button");
    // The figures fit a clock of ten seconds: after 2.5 s, 7.5 are left, shown as 8 and as a
    // filling of 0.75. The tap on Revive comes first and does not stop the clock.
    EXPECT_EQ(Reads("Clock/Timer"), "8");
    EXPECT_NEAR(find<Image>("Clock/Filler")->FillAmount(), 0.75f, 0.02f);
    play("wait 7\nuntil screen Screen_LevelFailed\nwait 1\ntap No Thanks Button");
    returnToMenu();
    EXPECT_EQ(coins(), 90);

    GameManager::Instance()->GameOver(false);
    // The wait outlasts the clock, so a refused offer that still ran out would make a third
    // failure.
    play("wait 2\ntap No Thanks Button\nwait 11");
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(Shows("Screen_LevelFailedWithRevive"));
}

TEST_F(ResultScreensTest, TheLeaderboardKeepsThePlayerInView)
{
    const auto rows = [] {
        std::string text;
        for (const auto* row : Scene::FindAll<Ravix::Game::UIs::LeaderboardItem>())
        {
            const SceneObject* object = row->GetSceneObject();
            text += object->FindChild("Rank")->GetComponent<Text>()->GetText();
            text += object->FindChild("Own")->IsActiveSelf() ? "* " : " ";
        }
        return text;
    };
    startFight();
    endFight(true, 1);
    EXPECT_EQ(rows(), "1* 2 ");
    Screen_Transition::GameReset();
    returnToMenu();

    startFight(30, Brawl);
    endFight(false, 0);
    // Five rows are shown: the sixth place, the player's own, takes the last row and the fifth
    // place is left out.
    EXPECT_EQ(rows(), "1 2 3 4 6* ");
}

TEST_F(ResultScreensTest, NoWinnersBarsShowOverTheResults)
{
    const auto barsShown = [] {
        int shown = 0;
        for (const Fighter fighter : Ravix::Game::Managers::CharacterManager::Instance()->AllCharacters())
            for (const char* bar : {"Health Bar", "Energy Bar"})
                shown += fighter && fighter->GetSceneObject()->FindDescendant(bar)->IsActiveInHierarchy();
        return shown;
    };
    for (const bool isWon : {true, false})
    {
        startFight(5, Brawl);
        // Each fighter adds at most two bars, so 6 needs at least three fighters. Without this
        // check the 0 below would also pass if no bar had ever shown.
        EXPECT_EQ(barsShown(), 6);
        endFight(isWon, 0);
        EXPECT_EQ(barsShown(), 0) << (isWon ? "won" : "lost");
        Screen_Transition::GameReset();
        returnToMenu();
    }
}

TEST_F(WithoutLeaderboardRows, AFightStillEndsAndPays)
{
    startFight(30, Brawl);
    endFight(false, 1);
    play("tap No Thanks Button");
    returnToMenu();
    EXPECT_EQ(coins(), 150);
}

TEST_F(ResultScreensTest, TheTypedNameIsCleanedStoredAndShownOnTheLeaderboard)
{
    EXPECT_EQ(Store::GetString("PlayerStoredName"), "PLAYER 1");
    play("tap PlayerProfile\ntype Blü Tiger-9000\nwait 0.1");
    // The non-ASCII letter, the space and the hyphen are dropped, which leaves the eleven
    // characters of BlTiger9000; the cut to ten takes the last zero.
    EXPECT_EQ(Reads("Player Name"), "BlTiger900");
    startFight();
    endFight(true, 1);
    EXPECT_EQ(Reads("Row 1/Fighter"), "BlTiger900");
}
}

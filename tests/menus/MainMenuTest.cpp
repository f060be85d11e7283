/*
 * Runs the main menu from saved games at different levels and checks its play button, settings,
 * bar, badges, offline notice and name field. Most steps are short scripts that tap objects by
 * name and wait for fades; the results are read from the open screens, the store and event
 * counters. Where a script would be too slow or too coarse, tests raise events, send touches or
 * compare screenshots themselves.
 */
#include "engine/host/Host.h"
#include "engine/platform/Device.h"
#include "engine/playtest/Playtest.h"
#include "engine/render/texture/Bitmap.h"
#include "engine/ui/RectTransform.h"
#include "framework/loop/GameManager.h"
#include "framework/settings/GameConfig.h"
#include "loadout/coins/CollectableManager.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "menus/bar/TMenuButton.h"
#include "menus/screens/Screen_Welcome.h"
#include "support/SavedGameTest.h"

#include <gmock/gmock.h>

using namespace RavixSDK;
using Ravix::Game::Shops::Skins::SkinShopManager;
using Ravix::Game::Shops::Weapons::WeaponShopManager;
using Ravix::Game::UIs::TMenuButton;
using testing::UnorderedElementsAre;

using MainMenuTest = SavedGameTest;

TEST_F(MainMenuTest, ThePlayButtonGivesWayToTheStagesAndTheBarAtLevelTwo)
{
    // The two sides must swap: level 1 has the play button alone, level 2 the stages and the bar
    // without it.
    for (const int level : {1, 2})
    {
        StartGame({{"HighScoreLevel", level}});
        EXPECT_EQ(Shows("Play Button"), level == 1);
        EXPECT_EQ(Shows("Stage 1"), level == 2);
        EXPECT_EQ(Shows("Home Slot"), level == 2);
    }
}

TEST_F(MainMenuTest, TheSettingsAreKeptAndPauseNothingInTheMenu)
{
    StartGame({{"HighScoreLevel", 1}});
    ASSERT_TRUE(Play(R"(tap Settings Button
            wait 0.5
            tap Music Toggle
            tap Vibration Toggle
            tap Close Button
            until closed Screen_Settings
            expect store.IsMusicMuted 1
            expect store.IsHapicEnabled 0)"));
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Idle);

    Relaunch();
    // The first check proves that the muted music outlived the restart; the toggle then has to
    // start from that saved value and go back to 0.
    ASSERT_TRUE(Play("tap Settings Button\n wait 0.5\n expect store.IsMusicMuted 1\n tap Music Toggle\n expect "
                     "store.IsMusicMuted 0"));
}

TEST_F(MainMenuTest, ALinkThatNothingCanOpenShowsItsAddressInstead)
{
    struct Case
    {
        std::function<bool(const std::string&)> Opener;
        std::string Note;
    };
    const std::string seen = "No browser could open it. Visit\nhttps://example.com/ravix/privacy";
    // No opener and an opener that refuses must look the same to the player; one that succeeds
    // leaves the note empty.
    const std::vector<Case> cases{{nullptr, seen},
                                  {[](const std::string&) { return false; }, seen},
                                  {[](const std::string&) { return true; }, ""}};
    for (const Case& each : cases)
    {
        StartGame({{"HighScoreLevel", 1}});
        Device::SetUrlOpener(each.Opener);
        ASSERT_TRUE(Play("tap Settings Button\nwait 0.5"));
        EXPECT_EQ(Reads("Screen_Settings/Canvas Group/Panel/Content/Link Note"), "");
        ASSERT_TRUE(Play("tap Privacy Button"));
        EXPECT_EQ(Reads("Screen_Settings/Canvas Group/Panel/Content/Link Note"), each.Note);
        // Closing and reopening the screen must clear the note, so that an old failure isn't shown
        // again.
        ASSERT_TRUE(Play("tap Close Button\nuntil closed Screen_Settings\ntap Settings Button\nwait 0.5"));
        EXPECT_EQ(Reads("Screen_Settings/Canvas Group/Panel/Content/Link Note"), "") << "a new look at the screen";
    }
}

TEST_F(MainMenuTest, WithoutASettingsScreenAVibrationButtonStandsIn)
{
    StartGame({{"HighScoreLevel", 1}});
    GameConfig::Instance()->Menus.UseScreenSettings = false;
    // The menu is already up when the setting changes, so the screen is reset to take it in.
    Scene::Find<Screen_Welcome>()->Reset();
    EXPECT_FALSE(Shows("Settings Button"));
    ASSERT_TRUE(Play("tap Vibration Button\n expect store.IsHapicEnabled 0"));
    EXPECT_TRUE(Shows("Vibration Button/Off"));
}

TEST_F(MainMenuTest, TheSettingsPauseAFightAndTheResetButtonLeavesItOnce)
{
    StartGame({{"HighScoreLevel", 3}});
    int resets = 0;
    // Counts resets, since the screen at the end would look the same after one or two.
    GameManagerBase::OnGameReset.Subscribe([&] { ++resets; });
    ASSERT_TRUE(Play(R"(tap Stage 1
            until screen Screen_MatchMaking
            until tappable Reset Root
            tap Settings Button
            wait 0.5)"));
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Paused);
    ASSERT_TRUE(Play("tap Close Button\n until closed Screen_Settings"));
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Playing);

    // Measured once, before the first tap, so that the second tap lands on the same spot even if
    // the button has gone by then. Dividing by 540 by 960 gives the fractions that touches take.
    const Vector2 button = *UiProbe::TapPoint(*UiProbe::Find("Reset Root")) / Vector2(540.0f, 960.0f);
    for (int taps = 0; taps < 2; ++taps)
    {
        m_Game->Touch(0, eTouchPhase::Began, button);
        m_Game->Touch(0, eTouchPhase::Ended, button);
        // One frame per tap puts the second right behind the first, while the reset is under way.
        m_Game->Step();
    }
    ASSERT_TRUE(Play("wait 4"));
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(Shows("Stage 1"));
}

TEST_F(MainMenuTest, TheBarShowsOnePageAtATimeEvenWhenTappedDuringAFade)
{
    StartGame({{"HighScoreLevel", 5}});
    int opens = 0;
    int closes = 0;
    WeaponShopManager::OnShopOpen.Subscribe([&] { ++opens; });
    WeaponShopManager::OnShopClose.Subscribe([&] { ++closes; });

    // The second tap on the weapon slot finds its shop already open and the locked slot leads
    // nowhere, so the shop stays and has opened once.
    ASSERT_TRUE(Play("tap Weapon Slot\n wait 1\n tap Weapon Slot\n tap Locked Slot\n wait 1"));
    EXPECT_THAT(UiProbe::Screens(), UnorderedElementsAre("Screen_WeaponShop", "Screen_ButtonsMenu"));
    EXPECT_EQ(opens, 1);

    ASSERT_TRUE(Play("tap Skin Slot\n wait 1"));
    EXPECT_THAT(UiProbe::Screens(), UnorderedElementsAre("Screen_SkinShop", "Screen_ButtonsMenu"));
    // Going from the weapon shop straight to the skin shop is not reported as closing; the one
    // close counted below comes with the way home.
    EXPECT_EQ(closes, 0);

    // Both clicks come in the same frame, so Home arrives before the weapon page has faded in. The
    // last one must win, with no page left over.
    TMenuButton::OnClicked.Raise(TMenuButton::eButtonType::Weapon);
    TMenuButton::OnClicked.Raise(TMenuButton::eButtonType::Home);
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_THAT(UiProbe::Screens(), UnorderedElementsAre("Screen_Welcome", "Screen_ButtonsMenu"));
    EXPECT_EQ(closes, 1);
}

TEST_F(MainMenuTest, AShopSlotReopensItsShopWhenSomethingElseClosedIt)
{
    StartGame({{"HighScoreLevel", 5}});
    ASSERT_TRUE(Play("tap Weapon Slot\n wait 1"));
    // As after a fight that began while the shop was open.
    GameManager::Instance()->SimulateResetGame();
    ASSERT_TRUE(Play("until closed Screen_Transition"));
    EXPECT_THAT(UiProbe::Screens(), UnorderedElementsAre("Screen_Welcome", "Screen_ButtonsMenu"));

    // The weapon slot was also the last one tapped. The bar must go by what is open now, or it
    // would take this for a repeated tap and ignore it.
    ASSERT_TRUE(Play("tap Weapon Slot\n wait 1"));
    EXPECT_THAT(UiProbe::Screens(), UnorderedElementsAre("Screen_WeaponShop", "Screen_ButtonsMenu"));
}

TEST_F(MainMenuTest, BadgesFollowTheBalanceAndWhatIsNew)
{
    StartGame({{"HighScoreLevel", 3}});
    const int price = SkinShopManager::Instance()->GetSkin("Boxer")->RequiredMoney;
    // Goes up to the price and back down, so the badge must vanish again and not only appear.
    for (const int coins : {price - 1, price, price - 1})
    {
        ::CollectableManager::Instance()->SetCollectable(eCollectableType::Coin, coins);
        EXPECT_EQ(Shows("Skin Slot/Badge"), coins == price);
    }

    EXPECT_TRUE(Shows("Weapon Slot/Badge"));
    // Clicking the new weapon counts as having seen it, which clears the badge.
    WeaponShopManager::Instance()->ClickWeapon(WeaponShopManager::Instance()->GetItem("Boxing_Gloves"));
    EXPECT_FALSE(Shows("Weapon Slot/Badge"));
}

TEST_F(MainMenuTest, OfflineATileOnlyShowsANoticeThatASecondTapDoesNotExtend)
{
    m_Device.IsOffline = true;
    StartGame({{"HighScoreLevel", 5}});
    // The second tap comes about 1 second after the first. The notice still shows at 1.3 and is
    // gone at 1.6; had the second tap restarted it, it would last beyond 2.3.
    ASSERT_TRUE(Play("tap Stage 1\n wait 1\n tap Stage 1\n wait 0.3"));
    EXPECT_TRUE(Shows("Notice"));
    ASSERT_TRUE(Play("wait 0.3"));
    EXPECT_FALSE(Shows("Notice"));
    EXPECT_THAT(UiProbe::Screens(), UnorderedElementsAre("Screen_Welcome", "Screen_ButtonsMenu"));
}

TEST_F(MainMenuTest, TheNameFieldShowsWhatTheNextKeyChangesWhileItIsEdited)
{
    StartGame({{"HighScoreLevel", 2}});
    const Rect field = RectTransform::Of(*UiProbe::Find("PlayerProfile"))->ScreenRect();
    // Copies only the pixels inside the field, row by row. The rectangle is measured once, so the
    // same index means the same place in every picture.
    const auto look = [&] {
        const Bitmap screen = m_Game->GetHost().Screenshot();
        std::vector<Pixel> pixels;
        for (int y = int(field.y); y < int(field.YMax()); ++y)
            for (int x = int(field.x); x < int(field.XMax()); ++x)
                pixels.push_back(screen.At(x, y));
        return pixels;
    };
    // Counts the pixels whose colour moved by more than 40, which passes over faint differences.
    // Both pictures must have the same size.
    const auto changed = [](const std::vector<Pixel>& i_Before, const std::vector<Pixel>& i_After) {
        int count = 0;
        for (size_t i = 0; i < i_Before.size(); ++i)
            count += Distance(Vector3(i_Before[i]), Vector3(i_After[i])) > 40.0f;
        return count;
    };
    // Taken before the field is touched, as the picture to compare the selection with.
    const std::vector<Pixel> resting = look();

    // A tap selects the whole name, which the first key replaces; then a caret stands after what was typed.
    ASSERT_TRUE(Play("tap PlayerProfile\n wait 0.1"));
    EXPECT_GT(changed(resting, look()), 1000) << "the name is selected";
    ASSERT_TRUE(Play("type Zed\n wait 0.1"));
    EXPECT_EQ(Reads("Player Name"), "Zed");
    const std::vector<Pixel> typing = look();
    // A tap in the middle of the screen ends the editing. The name stays "Zed", so the pictures
    // before and after differ by the caret alone: more than 40 pixels prove that it was there,
    // fewer than 400 that nothing else changed.
    ASSERT_TRUE(Play("touch 0 down 0.5 0.5\n touch 0 up 0.5 0.5\n wait 0.1"));
    const int caret = changed(look(), typing);
    EXPECT_GT(caret, 40) << "a caret shows";
    EXPECT_LT(caret, 400) << "only a caret shows";
}

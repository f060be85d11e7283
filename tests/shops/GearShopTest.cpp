/*
 * Plays through the weapon and skin shops by scripted taps: buying, earning by level or video,
 * equipping, comparing stats and sorting the grid. Each test starts the game with chosen saved
 * values, and another StartGame in the same test is a restart that keeps what was stored, apart
 * from the values it is given. Results are read from the widgets, the store or the shop managers.
 * Apart from the last test, which writes its own catalogues, the tile numbers and prices rest on
 * the game's own content.
 */
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "fighters/combat/Combat.h"
#include "fighters/pilots/Player.h"
#include "fighters/pilots/ShortcutPlayer.h"
#include "framework/screens/MenuManager.h"
#include "shops/gear/Screen_SkinShop.h"
#include "shops/gear/Screen_WeaponShop.h"
#include "support/SavedGameTest.h"

#include <gmock/gmock.h>

using namespace Ravix::Game::Shops;
using Skins::SkinShopManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Weapons::WeaponShopManager;

namespace
{
// Both shops keep their tiles in a screen with Items(), so one template reads either grid; the
// caller names the screen, which must be in the scene.
class GearShop : public SavedGameTest
{
protected:
    /// The names on the tiles that show; "?" for one that is coming soon.
    template <class Screen>
    static std::vector<std::string> Tiles()
    {
        std::vector<std::string> names;
        for (const auto& tile : Scene::Find<Screen>()->Items())
            if (tile->IsActiveAndEnabled())
                names.push_back(tile->ItemData() ? tile->ItemData()->Name : "?");
        return names;
    }
};
}

TEST_F(GearShop, AWeaponIsRefusedOneCoinShortThenBoughtAndKept)
{
    StartGame({{"HighScoreLevel", 2}, {"Coin", 599}});
    ASSERT_TRUE(Play("tap Weapon Slot\nwait 0.5"));
    // The shop opens on the equipped weapon, which leaves nothing to buy or equip, and its stats
    // are compared with themselves.
    EXPECT_FALSE(Shows("Action Button/Root"));
    EXPECT_THAT(Reads("First Stat/Value"), StartsWith("<color=#000000>"));
    ASSERT_TRUE(Play("tap Tile 3\ntap Action Button/Root\nexpect store.Coin 599"));
    EXPECT_EQ(Reads("Buy/Caption/Amount"), "600");
    // The value's colour gives the comparison with the equipped weapon: green for better, black
    // for equal, and red, further down, for worse.
    EXPECT_THAT(Reads("First Stat/Value"), StartsWith("<color=#47AD3B>"));
    EXPECT_THAT(Reads("Second Stat/Value"), testing::MatchesRegex("<color=#000000>[0-9.]+s</color>"));

    // Only the coins are set anew; 600 is exactly the price.
    StartGame({{"Coin", 600}});
    ASSERT_TRUE(Play(R"(tap Weapon Slot
                        wait 0.5
                        tap Tile 3
                        tap Action Button/Root
                        expect store.Coin 0
                        expect store.Weapon_SelectedItem 2)"));
    // The bought weapon keeps its tile while the shop stays open. After the restart below it is
    // sorted in front of the locked Boxing_Gloves and sits on Tile 2.
    EXPECT_TRUE(Shows("Tile 3/Equipped"));
    EXPECT_THAT(Reads("First Stat/Value"), StartsWith("<color=#000000>"));

    StartGame();
    ASSERT_TRUE(Play("tap Weapon Slot\nwait 0.5\ntap Tile 1"));
    EXPECT_THAT(Tiles<Weapons::Screen_WeaponShop>(), ElementsAre("Gauntlet", "Bat", "Boxing_Gloves"));
    // The stored selection is still 2 although the Bat is now the second tile, so that number does
    // not follow the grid's order.
    EXPECT_TRUE(Shows("Tile 2/Equipped"));
    EXPECT_THAT(Reads("First Stat/Value"), StartsWith("<color=#AD331F>"));
    ASSERT_TRUE(Play("tap Action Button/Root\nexpect store.Weapon_SelectedItem 0"));
}

TEST_F(GearShop, ASkinIsBadgedWhenAffordableThenComparedBoughtAndKept)
{
    StartGame({{"HighScoreLevel", 2}, {"Coin", 350}});
    ASSERT_TRUE(Play("tap Skin Slot\nwait 0.5\ntap Tile 2"));
    EXPECT_TRUE(Shows("Tile 2/Badge"));
    EXPECT_THAT(Reads("First Stat/Value"), StartsWith("<color=#47AD3B>"));
    // Tile 2 costs 300, which leaves 50 of the 350 coins. The same tap also equips the skin, as
    // the check after the restart shows.
    ASSERT_TRUE(Play("tap Action Button/Root\nexpect store.Coin 50"));
    EXPECT_FALSE(Shows("Tile 2/Badge"));
    EXPECT_FALSE(Shows("Action Button/Root"));

    StartGame();
    EXPECT_EQ(SkinShopManager::Instance()->SelectedSkin()->Name, "Boxer");
}

TEST_F(GearShop, TheEquippedBarShowsUnderATabOnlyIfItHoldsTheEquippedItem)
{
    StartGame({{"HighScoreLevel", 12}});
    for (const std::string_view shop : {"Weapon Slot", "Skin Slot"})
    {
        ASSERT_TRUE(Play(fmt::format("tap {}\nwait 0.5", shop)));
        // The Good tab, which holds the equipped item, comes third, so the bar has to appear on
        // entering it and go away again on leaving it.
        for (const auto& [tab, isShown] :
             {std::pair{"Rare", false}, {"Epic", false}, {"Good", true}, {"Mythic", false}})
        {
            ASSERT_TRUE(Play(fmt::format("tap {} Tab\nwait 0.3", tab)));
            EXPECT_EQ(Shows("Action Button/In Use"), isShown) << shop << ", " << tab;
            EXPECT_FALSE(Shows("Action Button/Root")) << shop << ", " << tab;
        }
    }
}

TEST_F(GearShop, TheNextFightUsesWhatWasEquipped)
{
    // 900 coins pay for both items, 600 for the Bat and 300 for the Boxer skin, and the one tap on
    // each buys and equips it.
    StartGame({{"HighScoreLevel", 2}, {"Coin", 900}});
    ASSERT_TRUE(Play(R"(tap Weapon Slot
                        wait 0.5
                        tap Tile 3
                        tap Action Button/Root
                        tap Skin Slot
                        wait 0.5
                        tap Tile 2
                        tap Action Button/Root
                        tap Home Slot
                        wait 0.5
                        tap Stage 1
                        until screen Screen_Gameplay)"));
    const auto* player = Ravix::Game::Entities::Characters::Players::ShortcutPlayer::GetPlayer();
    // The fighter must carry the very weapon that the shop's item is configured with.
    EXPECT_EQ(player->GetCombat()->SpecialWeapon(), WeaponShopManager::Instance()->GetItem("Bat")->GetConfig()->Weapon);
    EXPECT_THAT(player->GetComponentInChildren<SkinnedMeshRenderer>()->SharedMesh()->Path(), HasSubstr("Boxer"));
}

TEST_F(GearShop, OnlyVideosWatchedToTheEndCountAndTheLastOneUnlocks)
{
    StartGame({{"HighScoreLevel", 2}});
    ASSERT_TRUE(Play("tap Weapon Slot\nwait 0.5\ntap Rare Tab\ntap Tile 2"));
    EXPECT_FALSE(UiProbe::TapPoint(*UiProbe::Find("For Videos/Caption")));
    // The video is given its full time but is cancelled, so the count has to stay at 0/2.
    ASSERT_TRUE(Play("service ads cancel\ntap Action Button/Root\nwait 10"));
    EXPECT_EQ(Reads("Watch/Face/Caption/Amount"), "0/2");

    // This video is started from the info screen, yet its count must show both on the shop's own
    // button and on the tile.
    ASSERT_TRUE(Play("service ads ready\nwait 10\ntap Info Button\nwait 0.5\ntap Content/Action Button/Root\nwait "
                     "10\ntap Close Button\nwait 0.5"));
    EXPECT_EQ(Reads("Watch/Face/Caption/Amount"), "1/2");
    EXPECT_EQ(Reads("For Videos/Caption/Amount"), "1/2");

    StartGame();
    // The count of 1 was stored, so a single further video reaches 2, unlocks the weapon and
    // equips it.
    ASSERT_TRUE(Play("tap Weapon Slot\nwait 0.5\ntap Rare Tab\ntap Tile 2\ntap Action Button/Root\nwait 10"));
    EXPECT_EQ(WeaponShopManager::Instance()->SelectedWeapon()->Name, "Frying_Pan");
}

TEST_F(GearShop, AVideosRewardGoesToTheItemThatWasPressed)
{
    StartGame({{"HighScoreLevel", 2}});
    ASSERT_TRUE(Play("tap Skin Slot\nwait 0.5\ntap Tile 3\ntap Action Button/Root\nwait 1"));
    SkinShopManager& shop = *SkinShopManager::Instance();
    // Selects another skin while the video for Tile 3, the Pirate, is still running. A reward
    // given to whatever is selected at the end would go to the Viking.
    shop.ClickSkin(shop.GetSkin("Viking"));
    ASSERT_TRUE(Play("wait 10"));
    EXPECT_TRUE(shop.GetSkin("Pirate")->IsUnlocked());
    EXPECT_EQ(shop.GetSkin("Viking")->WatchedAds(), 0);
}

TEST_F(GearShop, ALevelWeaponWaitsForItsLevelAndIsThenEquippedFromItsInfoScreen)
{
    StartGame({{"HighScoreLevel", 2}});
    // Level 2 is one short of the 3 that this weapon needs, so the tap changes nothing.
    ASSERT_TRUE(Play("tap Weapon Slot\nwait 0.5\ntap Tile 2\ntap Action Button/Root"));
    EXPECT_EQ(Reads("For Level/Caption/Amount"), "2/3");
    EXPECT_FALSE(WeaponShopManager::Instance()->GetItem("Boxing_Gloves")->IsUnlocked());

    StartGame({{"HighScoreLevel", 4}});
    ASSERT_TRUE(Play("tap Weapon Slot\nwait 0.5"));
    // The badge marks a weapon earned by level, and it goes once the player has looked at it.
    EXPECT_TRUE(Shows("Tile 2/Badge"));
    ASSERT_TRUE(Play("tap Tile 2\ntap Info Button\nwait 0.5"));
    EXPECT_FALSE(Shows("Tile 2/Badge"));
    EXPECT_TRUE(Shows("Item/Unlocked") && !Shows("Item/Locked"));
    ASSERT_TRUE(
        Play("tap Content/Action Button/Root\nuntil closed Screen_WeaponInfo\nexpect store.Weapon_SelectedItem 1"));
}

TEST_F(GearShop, AnInfoScreenReopenedWhileItFadesShowsTheNewWeaponAndStillCloses)
{
    StartGame({{"HighScoreLevel", 2}});
    ASSERT_TRUE(Play("tap Weapon Slot\nwait 0.5\ntap Info Button\nwait 0.5"));
    MenuManagerBase::Instance()->CloseMenuScreen("Screen_WeaponInfo", true);
    // One frame lets the fade begin, so the next call finds the screen neither fully open nor
    // closed.
    ASSERT_TRUE(m_Game->Step());
    WeaponShopManager::Instance()->OnPreviewWeapon(WeaponShopManager::Instance()->GetItem("Hammer"));
    // Long enough for the old fade to end, so it would show if it still hid the reopened screen.
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_TRUE(Shows("Item/Locked") && Shows("RarityRibbon/Mythic") && Shows("Content/Action Button/Root/Buy"));
    ASSERT_TRUE(Play("touch 0 down 0.5 0.12\ntouch 0 up 0.5 0.12\nuntil closed Screen_WeaponInfo"));
    EXPECT_FALSE(MenuManagerBase::Instance()->IsScrenOpened("Screen_WeaponInfo"));
}

TEST_F(GearShop, TheGridSortsItsItemsAndShowsAsManyAsFit)
{
    // Holds more than the list: it also carries ShopParameters and the brace that closes the
    // object, since each shop puts only its own opening in front. Items without a rarity appear
    // under Good.
    const std::string items = R"([
        {"Name": "Free"}, {"Name": "Earned", "UnlockMethod": "Level", "RequiredLevel": 2},
        {"Name": "Video", "ItemRarity": "Epic", "UnlockMethod": "Ads", "RequiredAdsToWatch": 2},
        {"Name": "Dear", "ItemRarity": "Epic", "UnlockMethod": "Money", "RequiredMoney": 300},
        {"Name": "Cheap", "ItemRarity": "Epic", "UnlockMethod": "Money", "RequiredMoney": 100},
        {"Name": "Late", "ItemRarity": "Epic", "UnlockMethod": "Level", "RequiredLevel": 9}],
        "ShopParameters": {"Tab": {"Tabs": [["Good", {"ComingSoonNumber": 5}]]}}})";
    WriteContent("shops/WeaponShop.json", R"({"$type": "WeaponShop", "m_Weapons": )" + items);
    WriteContent("shops/SkinShop.json", R"({"$type": "SkinShop", "m_Skins": )" + items);
    StartGame({{"HighScoreLevel", 2}});

    ASSERT_TRUE(Play("tap Skin Slot\nwait 0.5"));
    // Five coming-soon tiles are asked for, but the grid has three and two are taken, so one "?"
    // remains. The two shops order owned items differently: skins put the one earned by level
    // first, weapons the free one.
    EXPECT_THAT(Tiles<Skins::Screen_SkinShop>(), ElementsAre("Earned", "Free", "?"));
    ASSERT_TRUE(Play("tap Weapon Slot\nwait 0.5\ntap Tile 3"));
    EXPECT_THAT(Tiles<Weapons::Screen_WeaponShop>(), ElementsAre("Free", "Earned", "?"));
    EXPECT_TRUE(Shows("Good Tab/On") && Shows("Epic Tab/Off") && !Shows("Rare Tab"));

    // Play reports failure because the shop logs an error, but the tab still changes. Of the four
    // Epic items the one for videos sorts last and finds no tile.
    EXPECT_FALSE(Play("tap Epic Tab"));
    EXPECT_THAT(Tiles<Weapons::Screen_WeaponShop>(), ElementsAre("Late", "Cheap", "Dear"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("4 items to show, but only 3 tiles")));
}

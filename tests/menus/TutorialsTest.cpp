/*
 * Plays saved games through their tutorials and checks that quitting, missing content, a later
 * level or being offline does not leave the player stuck. StartAt writes the save and starts the
 * game, the campaign player or a tap script drives it, and the tests then read the tutorial flags
 * in Store and the screens on show. A flag of 1 means a tutorial is still to come and 0 that it is
 * over. StartAt has to run before anything is looked up in the scene. The last test needs no saved
 * game, just a video panel spawned into a bare world.
 */
#include "devtools/playing/Campaign.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "framework/loop/GameManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "menus/bar/TMenuButton.h"
#include "menus/tutorials/video/Video.h"
#include "menus/tutorials/weapons/WeaponShopSteps.h"
#include "support/SavedGameTest.h"

using namespace Ravix::Game::Tutorials::WeaponShopTutorials;
using Ravix::Game::Shops::Weapons::WeaponShopManager;
using Ravix::Game::UIs::TMenuButton;

namespace
{
class Tutorials : public SavedGameTest
{
protected:
    // Flag("Card") gives "IsCardTutorialActiveTutorial", the key under which Store keeps that
    // tutorial's state.
    static std::string Flag(std::string_view i_Tutorial)
    {
        return fmt::format("Is{}TutorialActiveTutorial", i_Tutorial);
    }

    /// With all the tutorials still to come.
    void StartAt(int i_Level, StoreValues i_Saved = {})
    {
        // The level argument wins over a HighScoreLevel passed in i_Saved.
        i_Saved["HighScoreLevel"] = i_Level;
        // try_emplace leaves a flag the caller has set alone: with {Flag("Card"), 0} the card
        // tutorial stays finished and the other three become 1.
        for (const char* tutorial : {"Video", "Card", "Stage", "Weapon"})
            i_Saved.try_emplace(Flag(tutorial), 1);
        StartGame(i_Saved);
    }

    // The result carries the game's own failure text, so a failed ASSERT_TRUE tells why the
    // campaign got stuck and not just that it did.
    [[nodiscard]] testing::AssertionResult PlayUntilShown(std::string_view i_Path)
    {
        const bool isShown = Campaign(*m_Game).PlayUntil([&] { return Shows(i_Path); });
        return testing::AssertionResult(isShown) << m_Game->Failure();
    }
};

// Where to quit: the level fixes which tutorials can run, and the step is the object that must be
// on show at that moment.
struct QuitPoint
{
    int Level;
    // Not unique by itself: "Open Shop Step" occurs at levels 2 and 3.
    const char* Step;
};

class QuittingATutorial : public Tutorials, public testing::WithParamInterface<QuitPoint>
{
};

// Level 1 covers the video steps, level 2 the card shop and then the stage selection, level 3 the
// weapon shop. Every row runs as a test of its own, so the rows do not depend on their order.
constexpr QuitPoint QuitPoints[] = {{1, "Content/Movement"},  {1, "Content/Fight"},
                                    {1, "Content/Roll"},      {1, "Content/Super"},
                                    {1, "Content/TakeDown"},  {2, "Open Shop Step"},
                                    {2, "Click Card Step"},   {2, "Preview Card Step"},
                                    {2, "Equip Card Step"},   {2, "Add To Deck Step"},
                                    {2, "Preview Deck Step"}, {2, "Close Deck Step"},
                                    {2, "Close Shop Step"},   {2, "Screen_TutorialStageSelect"},
                                    {3, "Open Shop Step"},    {3, "Select Weapon Step"},
                                    {3, "Select Info Step"},  {3, "Preview Step"},
                                    {3, "Equip Step"},        {3, "Close Shop Step"}};
}

TEST_P(QuittingATutorial, NeverBlocksTheWayToTheNextFight)
{
    const auto [level, step] = GetParam();
    StartAt(level);
    ASSERT_TRUE(PlayUntilShown(step));
    // No fight may have been counted yet, or the quit would come too late to test the way to it.
    ASSERT_EQ(Store::GetInt("LevelCount"), 0);

    Relaunch();
    ASSERT_TRUE(PlayUntilShown("Screen_Gameplay"));
    // Level 2 goes through two tutorials. The stage selection comes after the card shop, so its
    // flag is the one that shows both are behind the player.
    EXPECT_EQ(Store::GetInt(Flag(level == 1 ? "Video" : level == 2 ? "Stage" : "Weapon")), 0);
    if (level == 2)
        EXPECT_EQ(Store::GetString("DeckShop_Slot_2CardInSlot"), "Prop_ST_001");
    // The gloves have to end up selected whether the quit came before or after the step that
    // equips them.
    if (level == 3)
        EXPECT_TRUE(WeaponShopManager::Instance()->GetItem("Boxing_Gloves")->IsSelected());
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, QuittingATutorial, testing::ValuesIn(QuitPoints));

TEST_F(Tutorials, TheVideosHoldTheFirstFightBackAndADoubleTapStartsItOnce)
{
    StartAt(1);
    ASSERT_TRUE(PlayUntilShown("Start Button"));
    EXPECT_EQ(RavixSDK::GameManager::Instance()->GameState, RavixSDK::eGameState::Idle);
    // TapAt takes a share of the screen, so the centre in pixels is divided by the screen size. It
    // is worked out before the first tap, so that the second lands on the same spot even if the
    // button has gone by then.
    const Vector2 button = RectTransform::Of(*UiProbe::Find("Start Button"))->ScreenRect().Center() / Screen::Size();
    m_Game->TapAt(button);
    m_Game->TapAt(button);
    EXPECT_EQ(Store::GetInt("LevelCount"), 1);

    // After the relaunch the play button alone has to lead to the fight, with no start button in
    // between.
    Relaunch();
    EXPECT_TRUE(Play("tap Play Button\n until screen Screen_Gameplay"));
}

TEST_F(Tutorials, AVideoStepThatIsNotAuthoredIsSkipped)
{
    // Two steps are listed, but the screen has just its two buttons and no content for either
    // step. The file must be written before StartAt, so that the game loads this screen and not
    // the real one.
    WriteContent("screens/Screen_VideoTutorial.json", R"({"Template": "ui/templates/Screen.json",
        "Screen_VideoTutorial": {"m_Next": "Next", "m_Close": "Start", "m_StepData": [{"Step": "Super"}, {"Step": "Fight"}]},
        "Children": [{"Template": "ui/templates/BareButton.json", "Name": "Next"},
                     {"Template": "ui/templates/BareButton.json", "Name": "Start"}]})");
    StartAt(1);
    EXPECT_TRUE(Play("tap Play Button\n until tappable Next\n tap Next\n tap Start\n until screen Screen_Gameplay"));
}

TEST_F(Tutorials, OneWithNothingLeftToTeachEndsWithoutShowing)
{
    // The card already sits in a slot, so the card tutorial clears its flag unseen and the stage
    // tutorial takes its turn straight away.
    StartAt(2, {{"DeckShop_Slot_0CardInSlot", "Prop_ST_001"}});
    EXPECT_FALSE(Shows("Screen_CardShopTutorial"));
    EXPECT_EQ(Store::GetInt(Flag("Card")), 0);
    EXPECT_TRUE(Shows("Screen_TutorialStageSelect"));

    StartAt(3, {{"Weapon_SelectedItem", 1}});
    EXPECT_FALSE(Shows("Screen_WeaponShopTutorial"));
    EXPECT_EQ(Store::GetInt(Flag("Weapon")), 0);
}

TEST_F(Tutorials, NoneShowsAtALaterLevel)
{
    // All four flags are still 1 here, so it is the level alone that keeps the tutorials away.
    StartAt(4);
    EXPECT_TRUE(Play("tap Card Slot\n wait 1\n tap Home Slot\n wait 1\n tap Stage 2"));
}

TEST_F(Tutorials, AStepWhoseTargetIsMissingLetsThePlayerGo)
{
    StartAt(3);
    // Cleared after StartAt, when the tutorial exists in the scene, and before the step that needs
    // the button is reached.
    Scene::Find<WeaponShopTutorial>()->InfoButton = nullptr;
    ASSERT_TRUE(PlayUntilShown("Select Info Step"));
    EXPECT_TRUE(Play("wait 1.5\n expect store.IsWeaponTutorialActiveTutorial 0\n tap Home Slot"));
}

TEST_F(Tutorials, TheMaskGoesWithTheShopsScreenEvenWithoutItsCloseEvent)
{
    StartAt(3);
    ASSERT_TRUE(PlayUntilShown("Select Weapon Step"));
    // Raising the menu event changes the page directly, without going through the shop's own close
    // button.
    TMenuButton::OnClicked.Raise(TMenuButton::eButtonType::Skin);
    m_Game->Wait(0.5f);
    EXPECT_FALSE(Shows("Screen_WeaponShopTutorial"));
}

TEST_F(Tutorials, AHiddenStepsTimerNoLongerRuns)
{
    StartAt(3);
    ASSERT_TRUE(PlayUntilShown("Preview Step"));
    // Picking another weapon sends the tutorial back from the preview to the info step. Were the
    // hidden step's timer still running, the long wait would let it move the tutorial on.
    WeaponShopManager::Instance()->ClickWeapon(WeaponShopManager::Instance()->GetItem("Bat"));
    m_Game->Wait(6.0f);
    EXPECT_TRUE(Shows("Select Info Step"));
}

TEST_F(Tutorials, OfflineTheStageTutorialGivesWayAndComesBackLater)
{
    m_Device.IsOffline = true;
    // With the card tutorial marked as finished, the stage tutorial is the one whose turn it is.
    StartAt(2, {{Flag("Card"), 0}});
    EXPECT_TRUE(Play("tap Stage 1\n wait 2\n tap Skin Slot"));
    Relaunch();
    // Giving way must not count as finishing, or the tutorial would be lost to the player.
    EXPECT_TRUE(Shows("Screen_TutorialStageSelect"));
}

using VideoPanel = WorldTest;

TEST_F(VideoPanel, HidesAndSaysSoOnceHoweverOftenItWasShown)
{
    // "." points both fields at the panel itself, so one object is the root that hides and the
    // button that closes it.
    SceneObject* panel =
        Spawn(R"({"RectTransform": {}, "Button": {}, "Video": {"m_Root": ".", "m_CloseButton": "."}})");
    int closes = 0;
    Ravix::Game::Tutorials::Video::OnVideoClosed.Subscribe([&] { ++closes; });
    // Showing the panel a second time would double the count below if it listened to its button
    // anew on each showing without letting go in between.
    panel->SetActive(false);
    panel->SetActive(true);
    panel->GetComponent<Button>()->OnClick.Raise();
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_EQ(closes, 1);
}

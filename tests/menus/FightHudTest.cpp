/*
 * Drives the fight's controls and displays in the whole game: joystick, buttons, keys, special
 * meter, combo count and damage flash. Tests start a fight through the base class, send touches or
 * keys or trigger events directly, let frames pass, then compare the player's state or what the
 * screen shows. Finger 0 steers by script while finger 1 presses buttons, so both can be down at
 * once. Since opponents are disabled, the tests trigger hits themselves.
 */
#include "FightScreensTest.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fighters/combat/Combat.h"
#include "fighters/states/StateMachineUtils.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/input/InputManager.h"
#include "framework/screens/Screen_Transition.h"
#include "framework/settings/GameConfig.h"
#include "framework/time/TimeManager.h"
#include "framework/widgets/ProgressBar.h"

using namespace RavixSDK;
using Ravix::Game::UIs::ProgressBar;

namespace
{
class FightHudTest : public FightScreensTest
{
protected:
    void hold(std::string_view i_Button) { m_Game->Touch(1, eTouchPhase::Began, placeOf(i_Button)); }

    void release(std::string_view i_Button) { m_Game->Touch(1, eTouchPhase::Ended, placeOf(i_Button)); }

    // Touches take fractions of the screen, so the tap point in pixels is divided by the screen
    // size. The button must be there to be found, also when it is released.
    static Vector2 placeOf(std::string_view i_Button)
    {
        return *UiProbe::TapPoint(*UiProbe::Find(i_Button)) / Screen::Size();
    }

    /// How often the fighter went into its action in that many frames.
    int countStarts(const std::function<bool()>& i_IsActing, int i_Frames)
    {
        int starts = 0;
        // Counts changes from idle to acting: exchange stores the new reading and returns the old
        // one. Readings of no, yes, yes, no, yes give 2. An action already running at the call is
        // not counted, so two calls in a row don't count it twice. With 0 frames the game doesn't
        // step at all.
        for (bool wasActing = i_IsActing(); i_Frames-- > 0 && m_Game->Step();)
            starts += !std::exchange(wasActing, i_IsActing()) && wasActing;
        return starts;
    }

    static std::string_view action()
    {
        return Ravix::Game::StateMachines::StateMachineUtils::GetStateName(
            player()->StateMachine()->Current()->StateID());
    }

    // Tests only the right edge: the count is out of view once its centre lies at or beyond the
    // screen's width.
    static bool isCountInView() { return find<RectTransform>("Text Root")->ScreenRect().Center().x < Screen::Size().x; }
};

TEST_F(FightHudTest, OneThumbSteersWhileTheOtherAttacks)
{
    startFight();
    const Vector3 start = player()->GetTransform()->Position();
    play("touch 0 down 0.5 0.3\nwait 0.1\ntouch 0 move 0.2 0.3\nwait 0.3");
    const Rect outline = find<RectTransform>("Joystick Outline")->ScreenRect();
    // The radius is multiplied by the dots per inch, so it is set in inches and the outline keeps
    // its physical size on any screen.
    EXPECT_NEAR(outline.Size().x, 2.0f * GameConfig::Instance()->Input.Joystick.Radius * Screen::Dpi(), 1.0f);
    EXPECT_NEAR(find<RectTransform>("Joystick Handle")->ScreenRect().Center().x, 0.2f * Screen::Size().x, 1.0f);

    hold("Attack Button");
    m_Game->Step();
    EXPECT_EQ(action(), "Strike State") << "in the frame of the press";
    // The button is still down here. The strike has ended within this wait, and the joystick must
    // have kept its direction all along.
    play("wait 1.2");
    EXPECT_EQ(action(), "Move State") << "holding doesn't strike again";
    EXPECT_LT(InputManager::Instance()->JoystickDirection().x, -0.9f);
    EXPECT_GT(Distance(player()->GetTransform()->Position(), start), 1.0f);

    play("touch 0 up 0.2 0.3\nwait 0.1");
    EXPECT_FALSE(Shows("Joystick Outline"));
}

TEST_F(FightHudTest, KeysSteerAndPressTheButtons)
{
    startFight();
    Input::QueueKey(eKey::A, true);
    play("wait 0.2");
    EXPECT_LT(InputManager::Instance()->JoystickDirection().x, -0.95f);
    // A stays down throughout, so both actions must win over steering. The wait at the end lets
    // one action finish before the next key.
    for (const auto& [key, state] : {std::pair{eKey::J, "Strike State"}, {eKey::K, "Roll State"}})
    {
        Input::QueueKey(key, true);
        play("wait 0.1");
        Input::QueueKey(key, false);
        EXPECT_EQ(action(), state);
        play("wait 1.5");
    }
}

TEST_F(FightHudTest, ATapOfAnyLengthActsOnceAndAHoldKeepsOnActing)
{
    // The outer call picks the state; the inner one reads the current state anew each time. It
    // holds only a view of the name, which must outlive it, as the literals here do.
    const auto isIn = [](std::string_view i_State) { return [i_State] { return action() == i_State; }; };
    const auto isSuperRunning = [] { return player()->GetSuperHandler().InUse(); };
    struct Case
    {
        std::string_view Button;
        std::optional<eKey> Key; ///< Pressed in place of the button that it stands for.
        std::function<bool()> IsActing;
        int FramesHeld; ///< 0 for a press let go within its own frame.
        // With both limits at 1 the action must start exactly once. The roll held for 150 frames
        // sets 2 and 1000 instead, so it must repeat, however often.
        int FewestStarts = 1;
        int MostStarts = 1;
    };
    const std::vector<Case> cases{
        {"Attack Button", {}, isIn("Strike State"), 0},      {"Attack Button", {}, isIn("Strike State"), 1},
        {"Roll Button", {}, isIn("Roll State"), 0},          {"Roll Button", {}, isIn("Roll State"), 1},
        {"Special Button", {}, isSuperRunning, 0},           {"Special Button", {}, isSuperRunning, 1},
        {"Attack Button", eKey::J, isIn("Strike State"), 0}, {"Roll Button", eKey::K, isIn("Roll State"), 0},
        {"Special Button", eKey::L, isSuperRunning, 0},      {"Roll Button", {}, isIn("Roll State"), 150, 2, 1000},
    };
    for (const Case& each : cases)
    {
        startFight();
        // A full meter for every case, as the special can't run without it.
        player()->GetCombat()->GetSuper().SetCurrentValue(100.0f);
        const auto press = [&](bool i_IsDown) {
            if (each.Key)
                Input::QueueKey(*each.Key, i_IsDown);
            else if (i_IsDown)
                hold(each.Button);
            else
                release(each.Button);
        };
        press(true);
        // With 0 frames held, no step runs between press and release, so the game gets both in the
        // same frame and must still act.
        int starts = countStarts(each.IsActing, each.FramesHeld);
        press(false);
        // Goes on watching for 240 frames after the release, to catch an action that starts late
        // or once too often.
        starts += countStarts(each.IsActing, 240);
        const std::string by = each.Key ? fmt::format("key {}", EnumName(*each.Key)) : std::string(each.Button);
        EXPECT_GE(starts, each.FewestStarts) << by << " held for " << each.FramesHeld << " frames";
        EXPECT_LE(starts, each.MostStarts) << by << " held for " << each.FramesHeld << " frames";
        Screen_Transition::GameReset();
        play("wait 2");
    }
}

TEST_F(FightHudTest, AButtonHeldWhenAFightEndsIsNotHeldInTheNext)
{
    startFight();
    // The button is never let go in this test, so only the reset can clear its pressed state.
    hold("Roll Button");
    play("wait 0.2");
    EXPECT_EQ(action(), "Roll State");
    Screen_Transition::GameReset();
    play("wait 3");
    startFight();
    play("wait 0.1");
    EXPECT_EQ(action(), "Move State");
    // Full scale means that the button isn't drawn as pressed either.
    EXPECT_EQ(find<Transform>("Roll Button/Root")->LocalScale(), One);
}

TEST_F(FightHudTest, TheButtonsAreSafeWithNoPlayer)
{
    // Starts the game without selecting a stage, so the buttons are tapped with no fighter to act
    // on.
    GameManager::Instance()->StartGame();
    play("wait 0.5\ntap Attack Button\ntap Roll Button\ntap Special Button");
}

TEST_F(FightHudTest, TheSpecialButtonShowsTheMeterAndSpendsIt)
{
    startFight();
    auto& super = player()->GetCombat()->GetSuper();
    // One point short of full: the fill follows the value at 0.99, but the mark for a full meter
    // stays hidden.
    super.SetCurrentValue(99.0f);
    EXPECT_FLOAT_EQ(find<Image>("Special Button/Root/Fill")->FillAmount(), 0.99f);
    EXPECT_FALSE(Shows("Root/Filled"));
    super.SetCurrentValue(100.0f);
    EXPECT_TRUE(Shows("Root/Filled"));
    play("tap Special Button\nwait 0.1");
    EXPECT_FALSE(Shows("Root/Filled"));
}

TEST_F(FightHudTest, TheComboShowsFromTheSecondHitUntilItDrainsOrThePlayerIsHit)
{
    startFight();
    const Fighter opponent = opponents().front();
    const auto hit = [&](int i_Times) {
        for (int i = 0; i < i_Times; ++i)
            EventManager::OnCharacterHitTaken::Trigger(player(), opponent);
        play("wait 0.5");
    };
    hit(1);
    EXPECT_FALSE(isCountInView());
    // Lets the first hit drain away. Otherwise the four that follow would read 5.
    play("wait 2");
    hit(4);
    EXPECT_TRUE(isCountInView());
    EXPECT_EQ(Reads("Text Root/Count"), "4");
    EXPECT_LT(Distance(find<Transform>("Text Root/Count")->LocalScale(), One), 1e-4f);

    const auto* bar = find<ProgressBar>("Text Root/Bar");
    // The value must stand still through 3 seconds of pause and 3 of a takedown. Only when the
    // takedown has finished does the bar drain and the count leave.
    const float left = bar->Value();
    GameManager::Instance()->PauseGame();
    play("wait 3");
    GameManager::Instance()->UnPauseGame();
    EventManager::OnCharacterTakeDown::Trigger(player(), opponent);
    play("wait 3");
    EXPECT_EQ(bar->Value(), left);
    EventManager::OnCharacterTakeDownFinished::Trigger(player());
    play("wait 2");
    EXPECT_FALSE(isCountInView());

    hit(2);
    EventManager::OnCharacterHitTaken::Trigger(opponent, player());
    // Being hit ends the combo of 2, so this hit is a first one again and stays out of view; had
    // the combo survived, it would be the third.
    hit(1);
    EXPECT_FALSE(isCountInView());
}

TEST_F(FightHudTest, AFlashRunsThroughAHitPauseAndLeavesNothing)
{
    startFight();
    const auto* layer = find<CanvasGroup>("DamageFlash");
    // Lasts 0.1 + 0.2 + 0.1 = 0.4 seconds. The check at 0.2 falls into the delay, at the full 0.5;
    // the one at 0.45 comes after the end. The time scale is 0 meanwhile, so the flash can't run
    // on scaled time.
    const FlashParameters flash{
        .FlashInValue = {0.5f, 0.5f}, .FlashInDuration = 0.1f, .FlashDelay = 0.2f, .FlashOutDuration = 0.1f};
    Ravix::Game::Managers::TimeManager::Instance()->SetTimeScale(0.0f, 5);
    EventManager::ScreenFlashDamageEvent::Trigger(flash);
    play("wait 0.2");
    EXPECT_EQ(layer->Alpha(), 0.5f);
    play("wait 0.25");
    EXPECT_EQ(layer->Alpha(), 0.0f);

    EventManager::ScreenFlashDamageEvent::Trigger(flash);
    play("wait 0.2");
    GameManager::Instance()->ResetGame();
    // No frame passes after the reset, so the flash must be cleared at once and not fade out.
    EXPECT_EQ(layer->Alpha(), 0.0f);
}
}

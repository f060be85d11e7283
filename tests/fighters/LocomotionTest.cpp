/*
 * Drives fighters through simulated time with a held stick, button presses or direct calls on
 * their motion parts, then compares position, speed, facing and state with what the settings
 * promise. Input stays in force until it is changed, so a test that holds the stick once keeps
 * pushing through every later run. Checks made straight after a press look at the immediate
 * answer, and those after a run look at the settled one. The last test leaves fighters aside and
 * drags an on-screen joystick.
 */
#include "animation/AnimationController.h"
#include "engine/core/Allocations.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "fighters/kernel/KernelData.h"
#include "fighters/kernel/input/JoyStick.h"
#include "fighters/settings/CharacterDataEditor.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/settings/GameConfig.h"
#include "framework/utils/StaticString.h"
#include "presentation/cameras/CameraManager.h"
#include "support/FightTest.h"

namespace
{
using namespace Ravix::Game::Characters;

class LocomotionTest : public FightTest
{
protected:
    // The speed is the length of the driver's world move vector, not distance covered over time,
    // so tests that care about real travel compare positions as well.
    static float SpeedOf(const TCharacter& i_Fighter) { return Length(DriverOf(&i_Fighter)->WorldMoveDirection()); }
    static float TopSpeed(const TCharacter& i_Fighter) { return MotionOf(&i_Fighter)->GetMotionData().Speed; }
    static float AngleTo(const TCharacter& i_Fighter, const Vector3& i_Direction)
    {
        return Angle(i_Fighter.MyTransform()->Forward(), i_Direction);
    }
};

TEST_F(LocomotionTest, ThePlayerTurnsRunsAndStopsWithinAQuarterSecondAtAnyFrameRate)
{
    // A quarter second is 7.5 steps at 30 frames a second, 15 at 60 and 36 at 144. Turning or
    // braking by a fixed amount per step would therefore meet the limits at one rate and miss them
    // at another.
    for (const float frameTime : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f})
    {
        SCOPED_TRACE(frameTime);
        OpenStage();
        TCharacter& player = SpawnPlayer({0, 0, 2});
        const Animator& animator = *player.GetAnimationController()->GetAnimator();

        HoldStick({0, -1}, frameTime);
        RunFor(0.25f, frameTime);
        EXPECT_NEAR(SpeedOf(player), TopSpeed(player), 0.2f);
        EXPECT_LT(AngleTo(player, Back), 5.0f);
        EXPECT_GT(animator.GetFloat(Ravix::Game::Utils::StaticString::AP_Speed), 0.9f);
        EXPECT_NEAR(PositionOf(player).y, 0.0f, 0.01f);

        // Braking distance is measured from the spot where the stick is let go, and the facing is
        // checked again afterwards because stopping must not turn the fighter.
        const Vector3 released = PositionOf(player);
        ReleaseStick();
        RunFor(0.25f, frameTime);
        EXPECT_LT(SpeedOf(player), 0.01f);
        EXPECT_LT(Distance(PositionOf(player), released), 0.3f);
        EXPECT_LT(AngleTo(player, Back), 5.0f);
    }
}

TEST_F(LocomotionTest, UpOnTheStickIsAwayFromTheCamera)
{
    // The yaw of 90 degrees makes the camera look along +x, so stick (0, 1) has to become Right.
    // The pitch of 40 degrees must not tilt or slow the run. The position itself is compared as a
    // direction, which relies on the player starting at the origin.
    Spawn(R"({"CameraManager": {"m_MainCamera": "Eye"},
              "Children": [{"Name": "Eye", "Transform": {"Rotation": [40, 90, 0]}, "Camera": {}}]})");
    TCharacter& player = SpawnPlayer();
    HoldStick({0, 1});
    RunFor(0.4f);
    EXPECT_LT(Angle(PositionOf(player), Right), 1.0f);
    EXPECT_NEAR(SpeedOf(player), TopSpeed(player), 0.1f);
}

TEST_F(LocomotionTest, APausedOrStunnedFighterStaysWhereItIs)
{
    TCharacter& player = SpawnPlayer({0, 0, -3});
    HoldStick({0, 1});
    RunFor(0.2f);

    // The stick stays held through the pause. The position must not change by a single bit
    // meanwhile, and the run must pick up again after the unpause without any new input.
    RavixSDK::GameManagerBase::OnGamePause.Raise();
    const Vector3 paused = PositionOf(player);
    RunFor(0.3f);
    EXPECT_EQ(PositionOf(player), paused);

    RavixSDK::GameManagerBase::OnGameUnPause.Raise();
    RunFor(0.2f);
    EXPECT_GT(PositionOf(player).z, paused.z + 0.5f);

    player.Stun();
    const Vector3 stunned = PositionOf(player);
    Buttons(player).OnRoll();
    // The meter is filled first so that the super is refused because of the stun and not for want
    // of charge.
    player.GetCombat()->GetSuper().SetCurrentValue(100.0f);
    Buttons(player).OnSpecial();
    EXPECT_TRUE(Is(player, Action::Move_State));
    EXPECT_FALSE(player.GetSuperHandler().InUse());
    RunFor(0.3f);
    EXPECT_LT(Distance(PositionOf(player), stunned), 0.01f);
}

TEST_F(LocomotionTest, OnlyALongFallIsALandingAndTheLightestGravityApplies)
{
    struct Case
    {
        float Height;
        float Influence;
        int Landings;
    };
    // Keys 7 and 8 both hold an influence and the smaller one counts, so 5.0 against 2.0 falls at
    // 2.0. Fall time grows with the root of height over influence: the ratios 0.2 and 0.1 give no
    // landing, while 0.5 and 2 do. The last row hits the ground most slowly of all and still
    // counts, so time in the air decides, not impact speed.
    for (const Case& row : {Case{0.2f, 1.0f, 0}, Case{0.2f, 5.0f, 0}, Case{1.0f, 5.0f, 1}, Case{0.2f, 0.1f, 1}})
    {
        OpenStage();
        TCharacter& fighter = SpawnDummy(Up * row.Height);
        DriverOf(&fighter)->SetGravityInfluence(7, row.Influence);
        DriverOf(&fighter)->SetGravityInfluence(8, 2.0f);
        int landings = 0;
        fighter.EventLand.Subscribe([&](float i_Speed) { landings += i_Speed < 0.0f; });
        RunFor(1.5f);
        EXPECT_EQ(landings, row.Landings) << row.Height << " m at " << row.Influence;
        EXPECT_TRUE(DriverOf(&fighter)->IsGrounded());
    }
}

TEST_F(LocomotionTest, ARequestIsIgnoredBelowTheActivePriorityAndAPushOverridesAll)
{
    TCharacter& fighter = SpawnDummy(Zero);
    IUnitMotion& motion = *MotionOf(&fighter);
    Step();
    // The last argument is the priority. Right is held at 1, so the later Forward at 0 has to be
    // ignored.
    motion.MoveToDirection(Right * 3.0f, eSpace::World, 1);
    motion.MoveToDirection(Forward * 3.0f, eSpace::World, 0);
    EXPECT_LT(Angle(motion.MoveDirection(), Right), 0.1f);

    // Releasing priority 1 lets requests at 0 through again. Forward in the fighter's own space
    // comes out as world Back, because the dummy stands facing that way.
    motion.StopToDirection(1);
    motion.MoveToDirection(Forward * 3.0f, eSpace::Self, 0);
    EXPECT_LT(Angle(motion.MoveDirection(), Back), 0.1f);

    // The push ends one unit to the left, which is 2.0 times 0.5 and not 9 times 0.5, so the
    // vector gives only the heading. The walk requested above is still active and must add nothing
    // to it.
    motion.SetMotionTransient(Left * 9.0f, 2.0f, 0.5f, 0.0f);
    RunFor(0.5f);
    EXPECT_LT(Distance(PositionOf(fighter), Left), 0.05f);
}

TEST_F(LocomotionTest, TheOldestFacingLayerWinsUntilItIsFinished)
{
    TCharacter& fighter = SpawnDummy(Zero, 0.0f);
    auto& face = *fighter.GetKernel()->Face();
    // A key of -1 asks for a new layer. Asking for one that is already finished creates nothing,
    // so -1 comes back.
    EXPECT_EQ(face.SetLayerDirection(-1, Forward, true), -1);

    // Right is held for half a second and Left has no end. At 0.45 s the older Right still rules,
    // and by 1.05 s it has run out and Left has taken over.
    face.SetLayerDirection(-1, Right, 0.5f);
    const int key = face.SetLayerDirection(-1, Left, false);
    RunFor(0.45f);
    EXPECT_LT(AngleTo(fighter, Right), 1.0f);
    RunFor(0.6f);
    EXPECT_LT(AngleTo(fighter, Left), 1.0f);

    // A zero direction keeps the layer and its key, and the fighter goes on facing where it last
    // looked.
    EXPECT_EQ(face.SetLayerDirection(key, Zero, false), key);
    RunFor(0.3f);
    EXPECT_LT(AngleTo(fighter, Left), 1.0f);
}

TEST_F(LocomotionTest, RollsFollowTheStickOneAfterAnotherWhileEnergyLasts)
{
    TCharacter& player = SpawnPlayer({-3, 0, 0});
    // A roll costs 20, so 19 is just too little and the press must leave the fighter in its move
    // state.
    player.GetCombat()->GetEnergy().SetCurrentEnergy(19.0f);
    Buttons(player).OnRoll();
    EXPECT_TRUE(Is(player, Action::Move_State));

    player.GetCombat()->GetEnergy().SetCurrentEnergy(100.0f);
    HoldStick({1, 0});
    for (int roll = 0; roll < 2; ++roll)
    {
        const Vector3 start = PositionOf(player);
        const float energy = EnergyOf(player);
        // Only the first press may count: 100 becomes 80, and the second roll and the strike cost
        // nothing. Neither may start when the roll ends, since the fighter has to be back in its
        // move state at that moment.
        Buttons(player).OnRoll();
        Buttons(player).OnRoll();
        Buttons(player).OnStrike();
        EXPECT_FLOAT_EQ(EnergyOf(player), energy - 20.0f);
        ASSERT_TRUE(RunUntil([&] { return !Is(player, Action::Roll_State); }, 1.0f));
        EXPECT_TRUE(Is(player, Action::Move_State));
        EXPECT_GT(PositionOf(player).x - start.x, 2.0f);
    }
}

TEST_F(LocomotionTest, TheEndOfAnInterruptedRollDoesNotEndTheNextOne)
{
    TCharacter& player = SpawnPlayer({0, 0, -3});
    Buttons(player).OnRoll();
    RunFor(0.1f);
    // The first roll is cut off at 0.1 s and the second begins in the same frame. If the end of
    // the first were still pending, it would arrive during the next 0.3 s and throw the fighter
    // out of the second.
    player.StateMachine()->ToMove();
    Buttons(player).OnRoll();
    RunFor(0.3f);
    EXPECT_TRUE(Is(player, Action::Roll_State));
}

TEST_F(LocomotionTest, ARollThatCannotPlayGivesTheFighterBackAtOnce)
{
    TCharacter& player = SpawnPlayer({0, 0, -3});
    // With no clip to play there is no animation end to wait for, so the roll has to finish by
    // itself within one step. The layer is checked as well, because a fighter that stayed off its
    // normal layer would look free and still be out of reach.
    RavixSDK::GameConfig::Instance()->GamePlay.Characters->Roll.Clip = {};
    Buttons(player).OnRoll();
    Step();
    EXPECT_TRUE(Is(player, Action::Move_State));
    EXPECT_EQ(Layers::NameOf(player.GetSceneObject()->Layer()), "Default");
}

TEST_F(LocomotionTest, RunningAfterEachOtherAllocatesNothing)
{
    SpawnPlayer({-3, 0, 0});
    SpawnAI({-3, 0, -5});
    HoldStick({1, 0});
    // This first run lets buffers grow to their working size, so that the count below covers only
    // steady running, with the AI chasing the player.
    RunFor(0.4f);
    const uint64_t allocations = AllocationCount();
    RunFor(0.3f);
    EXPECT_EQ(AllocationCount(), allocations);
}

TEST_F(LocomotionTest, TheDragJoystickIsCentredOnItsSurfaceWhateverThePivot)
{
    using Ravix::Game::UIs::Joystick::JoyStick;
    JoyStick& joystick = *Spawn(R"({"RectTransform": {}, "Canvas": {}, "Children": [
        {"RectTransform": {"Size": 200}, "JoyStick": {"m_Surface": ".", "m_Stick": "Knob"},
         "Children": [{"Name": "Knob", "RectTransform": {"Size": 40}}]}]})")
                              ->GetComponentInChildren<JoyStick>();
    const auto drag = [&](const Vector2& i_FromCenter) {
        joystick.OnDrag({.Position = joystick.Surface()->ScreenRect().Center() + i_FromCenter});
        return joystick.Value();
    };
    // The surface is 200 wide, so a drag of (50, -25) from its centre is divided by 100. A drag of
    // 900 is cut to length 1, and the knob stops at (200 - 40) / 2 = 80, inside the rim. The pivot
    // must change none of this.
    for (const Vector2& pivot : {Vector2(0.5f), Vector2(0.0f), Vector2(1.0f, 0.25f)})
    {
        joystick.Surface()->SetPivot(pivot);
        EXPECT_LT(Distance(drag({50, -25}), {0.5f, -0.25f}), 1e-3f);
        EXPECT_LT(Distance(drag({0, 900}), {0.0f, 1.0f}), 1e-3f);
        EXPECT_LT(Distance(joystick.Stick()->AnchoredPosition(), {0.0f, 80.0f}), 0.1f);
    }
    // A surface with no size has no radius to divide by, so the value has to be zero and not NaN.
    joystick.Surface()->SetSizeDelta(Vector2(0.0f));
    EXPECT_EQ(drag({10, 10}), Vector2(0.0f));
}
}

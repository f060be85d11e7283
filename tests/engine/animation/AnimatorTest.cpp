/*
 * Drives an Animator with small state machines written as JSON and reads the result from the
 * height or place of single bones. Still(n) holds the head at n and Slide moves it evenly between
 * two values, so the head's coordinate tells which clips play, at what time and with what weight.
 * The clips are made before Run, which writes the machine that names them and spawns a model using
 * it. Later tests cover override controllers, validation, frame order and files from outside.
 */
#include "engine/animation/controller/AnimatorController.h"
#include "engine/core/Files.h"
#include "support/AnimationTest.h"

namespace
{
class AnimatorTest : public AnimationTest
{
protected:
    void Run(std::string_view i_Machine)
    {
        WriteContent("Machine.json", fmt::format(R"({{"$type": "StateMachineController", {}}})", i_Machine));
        SpawnModel(R"("Animator": {"m_Controller": "Machine.json"})");
    }
};

// Notes where the head is before and after the animator's turn in a frame. The -1 lies outside the
// clip's range and shows a hook that never ran.
struct HeadWatcher : Component
{
    void OnFrame() override { Early = Head->LocalPosition().x; }
    void OnLateFrame() override { Late = Head->LocalPosition().x; }

    Handle<Transform> Head;
    float Early = -1, Late = -1;
};
}

TEST_F(AnimatorTest, ABlendMixesTheNeighbouringClipsAndKeepsThemInStep)
{
    Still(1), Slide("Walk", 0, 10, 1, true), Slide("Run", 0, 30, 3, true);
    Run(R"("Parameters": {"Speed": -5}, "States": [{"Parameter": "Speed", "Blend": [
        {"Clip": "Still1.json"}, {"Clip": "Walk.json", "Threshold": 1}, {"Clip": "Run.json", "Threshold": 2}]}])");
    // -5 lies below the first threshold, so the first clip plays alone, while the parameter itself
    // keeps its value.
    EXPECT_EQ(m_Animator->GetFloat(NameHash("Speed")), -5);
    Step(1, 0.1f);
    EXPECT_NEAR(Head(), 1, Tolerance);

    // Half of each makes a cycle of 2 s, which goes on from a tenth to a fifth.
    m_Animator->SetFloat(NameHash("Speed"), 1.5f);
    Step(1, 0.2f);
    EXPECT_NEAR(Head(), (2 + 6) / 2, Tolerance);

    // Above the last threshold only Run is left. 0.15 s of its 3 s cycle takes the phase from 0.2
    // to 0.25, and a quarter of 30 is 7.5.
    m_Animator->SetFloat(NameHash("Speed"), 9);
    Step(1, 0.15f);
    EXPECT_NEAR(Head(), 7.5f, Tolerance);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndUseUpTheirTriggers)
{
    Still(0), Still(8);
    Run(R"("States": [{"Name": "Idle", "Clip": "Still0.json"}, {"Name": "Wave", "Clip": "Still8.json"}],
        "Transitions": [
            {"To": "Wave", "Duration": 0.5, "When": [{"Parameter": "Go"}, {"Parameter": "Mood", "Is": "Equal", "Value": 2}]},
            {"From": "Wave", "To": "Idle", "ExitTime": 1}])");
    // One of two conditions is not enough, and the trigger must stay set meanwhile: the change of
    // Mood alone sets the transition off below. A quarter of its 0.5 s then gives 8 / 4 = 2.
    m_Animator->SetTrigger(NameHash("Go"));
    Step(3);
    EXPECT_EQ(m_Animator->CurrentState(), NameHash("Idle"));

    m_Animator->SetInteger(NameHash("Mood"), 2);
    Step(1, 0.125f);
    EXPECT_NEAR(Head(), 2, Tolerance);
    EXPECT_FALSE(m_Animator->GetBool(NameHash("Go")));

    // This trigger must be used up during Wave. Mood is still 2, so if it lingered, Idle would be
    // left again instead of resting at 0.
    m_Animator->SetTrigger(NameHash("Go"));
    Step(7, 0.125f);
    EXPECT_NEAR(Head(), 8, Tolerance);
    Step(3, 0.125f);
    EXPECT_EQ(m_Animator->CurrentState(), NameHash("Idle"));
    EXPECT_NEAR(Head(), 0, Tolerance);
}

TEST_F(AnimatorTest, ACrossFadeLastsAShareOfTheCurrentStateAndCanBeInterrupted)
{
    Slide("Long", 0, 0, 2), Still(8), Still(20);
    Run(R"("States": [{"Name": "A", "Clip": "Long.json"}, {"Name": "B", "Clip": "Still8.json"},
                      {"Name": "C", "Clip": "Still20.json"}])");
    // 0.2 is a share of the current state's 2 s, so the fade takes 0.4 s, and after 0.1 s the head
    // is at a quarter of 8.
    m_Animator->CrossFade("B", 0.2f);
    Step(1, 0.1f);
    EXPECT_NEAR(Head(), 2, Tolerance);

    // The new fade takes a fifth of B's one second, so 0.1 s is half of it. The interrupted fade
    // goes on underneath and has reached 4 by then. The unknown state is logged and leaves the
    // fade to C alone.
    m_Animator->CrossFade("C", 0.2f);
    m_Animator->CrossFade("Nowhere", 0);
    Step(1, 0.1f);
    EXPECT_NEAR(Head(), (4 + 20) / 2, Tolerance);
    EXPECT_EQ(CountLogged("Nowhere"), 1);
}

TEST_F(AnimatorTest, AnOverrideControllerReplacesClipsBySlot)
{
    Still(1), Still(2), Still(7);
    Run(R"("States": [{"Name": "A", "Clip": "Still1.json", "Slot": "First"}, {"Name": "B", "Clip": "Still2.json"}])");
    WriteContent("Override.json",
                 R"({"$type": "OverrideController", "Base": "Machine.json", "Clips": {"First": "Still7.json"}})");
    Step();
    m_Animator->SetController(Resources::Load<AnimatorController>("Override.json"));
    Step();
    EXPECT_NEAR(Head(), 7, Tolerance);
    m_Animator->CrossFade("B", 0);
    // B has no slot, so the override leaves its clip as it was.
    Step();
    EXPECT_NEAR(Head(), 2, Tolerance);
}

TEST_F(AnimatorTest, ValidationNamesUnknownStatesSlotsAndFallingThresholds)
{
    // Three faults, one error each: a threshold that falls from 1 to the default 0, an unknown
    // state Z and, in the override, an unknown slot X. The steps afterwards must add no further
    // error.
    Run(R"("States": [{"Name": "A", "Blend": [{"Threshold": 1}, {}]}], "Transitions": [{"To": "Z"}])");
    WriteContent("Override.json", R"({"$type": "OverrideController", "Base": "Machine.json", "Clips": {"X": null}})");
    m_Animator->Controller()->OnValidate();
    Resources::Load<AnimatorController>("Override.json")->OnValidate();
    Step(2);
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(AnimatorTest, ThePoseIsMadeBetweenTheFrameHooksOnTheChosenClock)
{
    Slide("Slide", 0, 1);
    Run(R"("States": [{"Clip": "Slide.json"}])");
    auto* watcher = Make<HeadWatcher>();
    watcher->Head = m_Animator->GetBone(eHumanBone::Head);
    Time::SetScale(0.5f);
    // Half speed makes 0.1 of this step, and the unscaled one adds 0.2. In the second frame the
    // early hook therefore still sees 0.1 and the late one sees 0.3, where the disabled animator
    // then leaves the head.
    Step(1, 0.2f);
    m_Animator->SetUpdateMode(Animator::eUpdateMode::UnscaledTime);
    Step(1, 0.2f);
    m_Animator->SetEnabled(false);
    EXPECT_NEAR(watcher->Early, 0.1f, Tolerance);
    EXPECT_NEAR(watcher->Late, 0.3f, Tolerance);
    Step(1, 0.2f);
    EXPECT_NEAR(Head(), 0.3f, Tolerance);
}

TEST_F(AnimatorTest, AFileFromBlenderLoadsUnmirroredAndPlays)
{
    const auto bytes = Files::Read(Files::DefaultContentFolder() + "/../tests/engine/animation/blender/Wave.glb");
    ASSERT_TRUE(bytes);
    WriteContent("Wave.glb", *bytes);
    WriteContent("Wave.clip.glb", *bytes);
    auto* animator = Spawn(R"({"Template": "Wave.glb", "Animator": {"m_Controller":
        {"$type": "StateMachineController", "States": [{"Clip": "Wave.clip.glb"}]}}})")
                         ->GetComponent<Animator>();
    const Transform* hand = animator->GetBone(eHumanBone{18});
    // A mirrored load would put the hand at x = -0.7.
    EXPECT_LT(Distance(hand->Position(), {0.7f, 1.5f, 0.0f}), Tolerance);
    EXPECT_FALSE(animator->GetBone(eHumanBone::LeftHand));

    Vector3 travel = Zero;
    // DeltaPosition covers one frame, so the whole way has to be summed from the start of the run.
    animator->OnRootMotion.Subscribe([&] { travel += animator->DeltaPosition(); });
    RunFor(1.5f);
    EXPECT_LT(Distance(hand->Position(), {0.2f, 2.0f, 0.0f}), Tolerance);
    EXPECT_LT(Distance(travel, Forward * 2.0f), Tolerance);

    Resources::Load<AnimationClip>("Wave.clip.glb")->PoseModel(*animator->GetTransform(), 0.5f);
    // The hand swings a quarter circle of radius 0.5 round (0.2, 1.5). Half way it is at 45
    // degrees, 0.3536 from the centre along both axes; a straight line would give (0.45, 1.75).
    EXPECT_LT(Distance(hand->Position(), {0.5536f, 1.8536f, 0.0f}), Tolerance);
}

TEST_F(AnimatorTest, ShippedClipsKeepTheirLoopFlagAndAFileWithoutAnAnimationIsReported)
{
    EXPECT_TRUE(Resources::Load<AnimationClip>("clips/Run.clip.glb")->IsLooping());
    const AnimationClip* roll = Resources::Load<AnimationClip>("clips/Roll.clip.glb");
    EXPECT_FALSE(roll->IsLooping());
    EXPECT_GT(roll->Travel(0, roll->Length()).Position.z, 1);

    // The first file has the opening letters of a binary glTF and nothing more, the second is a
    // sound model with no animation. Each gives null and one error.
    WriteContent("Junk.clip.glb", "glTF");
    WriteContent("Bat.clip.glb", *Files::Read(Resources::FullPath("models/weapons/Bat.glb")));
    EXPECT_FALSE(Resources::Load<AnimationClip>("Junk.clip.glb"));
    EXPECT_FALSE(Resources::Load<AnimationClip>("Bat.clip.glb"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

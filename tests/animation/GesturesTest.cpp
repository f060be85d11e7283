/*
 * Checks how gestures wait, blend, end and clean up. The tests play clips with known head values
 * on the fixture's character, step frames of just over 0.05 s and read the head after each. The
 * base pose holds the head at 0, so a reading gives the weight directly: 2 from a clip at 8 means
 * a quarter. Later tests turn to root motion, the choice of clock, routines that wait for a
 * gesture, and leftovers after many requests.
 */
#include "AnimatedFighterTest.h"

#include "animation/nodes/AnimGestureBehaviour.h"
#include "animation/players/PlayGesture.h"
#include "framework/services/ApplicationManager.h"

namespace
{
class GesturesTest : public AnimatedFighterTest
{
protected:
    Task<> Play(AnimationClip* i_Clip, const GestureConfig& i_Config, bool i_StopPrevious = true)
    {
        return Gestures().CrossFade(i_Clip, nullptr, Blend, i_Config, i_StopPrevious);
    }

    static GestureConfig Timing(float i_Duration, float i_In, float i_Out, float i_Speed = 1, float i_Delay = 0)
    {
        // The record starts with the delay, unlike this method's parameters. Its fourth member is
        // the switch for root motion.
        return {i_Delay, i_Duration, i_Speed, false, i_In, i_Out};
    }
};
}

TEST_F(GesturesTest, AGestureWaitsFadesInHoldsFadesOutAndLeaves)
{
    const int nodes = NodeCount();
    const Task<> task = Play(Still(8), Timing(0.5f, 0.1f, 0.2f, 1, 0.12f));
    // Frame 3, at 0.15 s, is the first past the delay of 0.12 s and counts in full, so the fade-in
    // of 0.1 s gives 4 and 8. By frame 8 the gesture has run 0.3 s, which is the duration of 0.5
    // less the fade-out of 0.2, and the head drops by 2 a frame until it is at 0 in frame 11.
    ExpectHead({0, 0, 4, 8, 8, 8, 8, 6, 4, 2, 0});
    EXPECT_FALSE(task.IsDone());
    // The gesture leaves the graph one frame after its weight reaches 0, and its task is seen as
    // done one frame later still.
    Frames(1);
    EXPECT_FALSE(Gestures().IsPlaying());
    EXPECT_EQ(NodeCount(), nodes);
    Frames(1);
    EXPECT_TRUE(task.IsDone());
}

TEST_F(GesturesTest, TheClipStartsAfterTheDelayAndFadesKeepPaceWithTheSpeed)
{
    Play(Slide("Slide", 0, 10), Timing(1, 0.2f, 0, 2, 0.07f));
    // At speed 2 a frame moves both clip and fade by 0.1 s. Frame 2, the first past the delay,
    // reads 1 from the slide at half weight, so 0.5; frame 3 reads 2 at full weight.
    ExpectHead({0, 0.5f, 2, 3});
}

TEST_F(GesturesTest, AStoppedGestureFadesAtItsOwnPaceAndIsCutAtTheEnd)
{
    Play(Still(8), Timing(1, 0.1f, 0.2f));
    Frames(10);
    Gestures().Stop(0, 0.1f);
    // The gesture's own fade-out of 0.2 s sets the slope, from 8 to 6 in one frame; the 0.1 s
    // given to Stop then cuts off the rest.
    ExpectHead({6, 0});
    EXPECT_FALSE(Gestures().IsPlaying());
}

TEST_F(GesturesTest, ANewGestureFadesInOverTheOldWhichEndsJustAfterIfAsked)
{
    AnimationClip* old = Still(4);
    AnimationClip* next = Still(8);
    for (const bool stopPrevious : {true, false})
    {
        Play(old, Timing(5, 0, 0));
        Frames(2);
        Play(next, Timing(0.3f, 0.2f, 0), stopPrevious);
        // The new gesture covers the old one by a quarter more each frame, 4 + 4 / 4 = 5 and so on
        // up to 8. It ends in frame 6, at 0.3 s, where the old one shows again at 4 unless it was
        // told to stop.
        ExpectHead({5, 6, 7, 8, 8, stopPrevious ? 0.0f : 4.0f});
    }
}

TEST_F(GesturesTest, AGestureStoppedBeforeItsFirstFrameNeverShows)
{
    Play(Still(100), Timing(1, 0, 0));
    Play(Still(8), Timing(1, 0.2f, 0));
    // A quarter of 8 over the base pose. Had the first gesture shown, three quarters of its 100
    // would come on top and give 77.
    ExpectHead({2});
    EXPECT_EQ(Gestures().ActiveList().size(), 1u);
}

TEST_F(GesturesTest, AHeldGestureCompletesButStaysUntilItIsStopped)
{
    AnimationClip* clip = Still(8);
    const GestureConfig held(0, 0.5f, 1, false, 0, 0.2f, eGestureType::Held);
    const Task<> task = Play(clip, held);
    Frames(20);
    EXPECT_TRUE(task.IsDone());
    ExpectHead({8});
    // The duration of 0.5 s is long over, so the gesture drops out in one frame although 1 s is
    // given. The second round stops it after two frames, and there it fades at its own 0.2 s, to 6
    // and 4, until the cut at 0.15 s.
    Gestures().Stop(0, 1);
    ExpectHead({0});

    Play(clip, held);
    Frames(2);
    Gestures().Stop(0, 0.15f);
    ExpectHead({6, 4});
    Frames(1);
    EXPECT_FALSE(Gestures().IsPlaying());
}

TEST_F(GesturesTest, StoppingAndChangingSpeedReachTheirClipBehindAnOlderGesture)
{
    AnimationClip* second = Slide("Second", 0, 10);
    Play(Still(3), Timing(5, 0, 0));
    Play(second, Timing(1, 0, 0), false);
    Gestures().SetSpeed(second, 2);
    // A null clip matches no gesture, so neither this speed nor the stop below may reach one. The
    // slide goes on at speed 2, by 1 a frame.
    Gestures().SetSpeed(nullptr, 9);
    Gestures().Stop(nullptr, 0, 0);
    ExpectHead({1, 2});
    Gestures().Stop(second, 0, 0);
    ExpectHead({3});
}

TEST_F(GesturesTest, AtSpeedZeroAJumpJumpsAndAFadeHolds)
{
    AnimationClip* clip = Still(8);
    Play(clip, Timing(1, 0.2f, 0));
    Frames(1);
    Gestures().SetSpeed(clip, 0);
    // The fade runs at the gesture's speed, so at 0 it stays at the quarter reached in the first
    // frame. Stops and starts with a fade of 0 need no time to pass and still work at once.
    ExpectHead({2, 2});
    Gestures().Stop(0, 0);
    ExpectHead({0});
    Play(clip, Timing(1, 0, 0, 0));
    ExpectHead({8, 8});
}

TEST_F(GesturesTest, FadesNeverExceedTheDuration)
{
    const GestureConfig config = Timing(1, 3, 2);
    EXPECT_EQ(config.TransitionOut(), 1);
    EXPECT_EQ(config.BaseTransitionOut(), 2);

    // A duration of 0 lets the gesture run on, as the 100 frames below show, yet it still caps the
    // fades: the 5 s become 0 and the head is at 8 in the first frame.
    Play(Still(8), Timing(0, 5, 5));
    ExpectHead({8});
    Frames(100);
    ExpectHead({8});
}

TEST_F(GesturesTest, RootMotionIsUsedOnlyAtFullWeightAndAsSwitched)
{
    // The fade is a hair longer than two frames, so the weight after them is 0.1 / 0.101 = 0.99,
    // just short of what root motion needs.
    Play(Slide("Lunge", 0, 0, 2, false, 4), {0, 2, 1, true, 0.101f, 0});
    Frames(2);
    EXPECT_NEAR(m_Controller->RootMotionPosition(), 0.99f, Tolerance);
    EXPECT_FALSE(m_Controller->IsUsingRootMotion());

    Frames(1);
    EXPECT_LT(Distance(m_Controller->RootMotionDeltaPosition(), Forward * 0.2f), Tolerance);
    // Two switches, then what is used. The third row is the uneven one: rotation alone brings
    // position along, while position alone leaves rotation off.
    const bool rows[][4] = {{1, 1, 1, 1}, {1, 0, 1, 0}, {0, 1, 1, 1}, {0, 0, 0, 0}};
    for (const auto& [position, rotation, usesPosition, usesRotation] : rows)
    {
        m_Controller->UseRootMotion(position, rotation);
        EXPECT_EQ(m_Controller->GetRootMotionPosition(), usesPosition);
        EXPECT_EQ(m_Controller->GetRootMotionRotation(), usesRotation);
    }

    m_Controller->UseRootMotion(true, true);
    Play(Still(1), Timing(1, 0, 0));
    Frames(2);
    EXPECT_EQ(m_Controller->RootMotionPosition(), 0);
}

TEST_F(GesturesTest, AFighterOnUnscaledTimeAnimatesWhileTheGameStandsStill)
{
    m_Character->Clock = Ravix::Commands::TimeMode::eUpdateMode::UnscaledTime;
    m_Controller->Initialize(m_Character);
    Time::SetScale(0);
    Play(Slide("Slide", 0, 10), Timing(1, 0.1f, 0));
    // With the time scale at 0 only the unscaled clock moves. Frame 1 reads 0.5 at half weight, so
    // 0.25; frame 2 reads 1 at full weight.
    ExpectHead({0.25f, 1});
}

TEST_F(GesturesTest, AComponentPlaysARealClipToItsEnd)
{
    const AnimationClip* roll = Resources::Load<AnimationClip>("clips/Roll.clip.glb");
    const auto* player =
        Spawn(R"({"PlayGesture": {"m_AnimationClip": "clips/Roll.clip.glb"}})")->GetComponent<PlayGesture>();
    player->Play(nullptr);
    player->Play(m_Controller);
    Frames(5);
    EXPECT_TRUE(m_Controller->IsUsingRootMotion());
    // Taken before SpawnModel repoints m_Animator to a fresh model, which is then posed straight
    // from the clip at 0.25 s, the time of five frames.
    const Vector3 hand = m_Animator->GetBone(eHumanBone::RightHand)->Position();

    roll->PoseModel(*SpawnModel()->GetTransform(), 0.25f);
    EXPECT_LT(Distance(hand, m_Animator->GetBone(eHumanBone::RightHand)->Position()), Tolerance);
    // With the 0.25 s already played, this ends 0.05 s past the clip's length.
    RunFor(roll->Length() - 0.2f);
    EXPECT_FALSE(Gestures().IsPlaying());
}

TEST_F(GesturesTest, WaitingEndsWithTheGraphAndWhenTheApplicationExits)
{
    AnimationClip* clip = Still(1);
    int resumed = 0;
    const auto wait = [](Task<> i_Task, int* o_Resumed) -> Task<> {
        co_await i_Task;
        ++*o_Resumed;
    };
    const int routines = Routines::Count();

    wait(Play(clip, Timing(0, 0, 0)), &resumed);
    // The gesture has no end of its own; initializing again drops its graph, and that lets the
    // waiter go.
    m_Controller->Initialize(m_Character);
    Frames(2);
    EXPECT_EQ(resumed, 1);

    wait(Play(clip, Timing(0, 0, 0)), &resumed);
    SceneObject* doomed = Instantiate(m_Controller->GetSceneObject());
    doomed->GetComponent<AnimationController>()->Initialize(m_Character);
    wait(doomed->GetComponent<AnimationController>()->Gestures()->CrossFade(clip, nullptr, Blend, {}, true), &resumed);
    // Only the copy's waiter resumes here. The one on m_Controller keeps waiting until the
    // application quits, which brings the count to 3.
    Destroy(doomed);
    Frames(3);
    EXPECT_EQ(resumed, 2);

    RavixSDK::ApplicationManager::Instance();
    m_World->Quit();
    Frames(2);
    EXPECT_EQ(resumed, 3);
    EXPECT_EQ(Routines::Count(), routines);
}

TEST_F(GesturesTest, WhatIsMissingEndsTheRequestWithoutANode)
{
    EXPECT_TRUE(Play(nullptr, Timing(1, 0, 0)).IsDone());
    WriteContent("resources/Art/Animator Controllers/Default Animator.json", R"({"$type": "StateMachineController"})");
    EXPECT_TRUE(Play(Still(1), Timing(1, 0, 0)).IsDone());
    EXPECT_FALSE(Gestures().IsPlaying());

    // Without an Animator the controller logs an error and answers each of these queries with null
    // or false.
    auto* bare = Make<AnimationController>();
    bare->Initialize(m_Character);
    EXPECT_FALSE(bare->Gestures() || bare->States() || bare->IsUsingRootMotion() || bare->GetBone(eHumanBone::Head));
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Default Controller Not Found", "No Animator Found"}));
}

TEST_F(GesturesTest, TenThousandGesturesAndStatesLeaveNothingBehind)
{
    AnimationClip* clips[] = {Still(1), Still(2), Still(3)};
    const int nodes = NodeCount(), routines = Routines::Count();
    const size_t assets = Resources::Loaded<Asset>().size() + 1; // The default controller is still to be loaded.
    for (int i = 0; i < 10000; ++i)
    {
        // The remainders by 7, 3, 2, 5 and 4 run out of step, so kinds, clips, delays, stops,
        // layers and pauses of 0 to 3 frames meet in many combinations.
        const eGestureType type = i % 7 == 0 ? eGestureType::Held : eGestureType::Default;
        Play(clips[i % 3], {0.05f * (i % 2), 0.2f, 1, true, 0.05f, 0.05f, type}, i % 5 != 0);
        States().SetState(clips[i % 3], nullptr, i * 7 % 4, Blend, {0, 1, 1, 0.1f, 0});
        Frames(i % 4);
        // An assertion, so that a leak ends the test in its first rounds.
        ASSERT_LT(NodeCount(), 60);
    }
    // Held gestures and states stay until they are stopped, so they have to go before the counts
    // are compared.
    Gestures().Stop(0, 0);
    for (int layer = 0; layer < 4; ++layer)
        States().Stop(layer, 0, 0);
    Frames(2);
    EXPECT_EQ(NodeCount(), nodes);
    EXPECT_EQ(Routines::Count(), routines);
    EXPECT_EQ(Resources::Loaded<Asset>().size(), assets);
}

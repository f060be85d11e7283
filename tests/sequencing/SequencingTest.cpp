/*
 * Runs command lists, condition lists and strike timelines loaded from small JSON assets, and
 * checks what they did, when, and what they left behind. Each test fills the fields of a Move that
 * it needs, loads it through the fixture and runs it with an Args that holds self and target. Say
 * commands write to the shared s_Said, which turns order and timing into a string and a list of
 * times. Lists run on prepared copies of a template, so the later tests count copies, scene
 * objects, routines and allocations.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/core/Allocations.h"
#include "sequencing/conditions/RunConditionsList.h"
#include "sequencing/getters/PropertyGetPosition.h"
#include "sequencing/getters/PropertyGetRotation.h"
#include "sequencing/locations/IUpright.h"
#include "sequencing/tracks/RunStrikeSequence.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

using namespace Ravix::Commands;
using namespace Ravix::GetProperty;
using namespace Ravix::Tracks;

namespace
{
// What all the Say commands of the current world have done, in the order they did it.
struct Said
{
    std::string Words;
    // One game time for each word, taken after the wait.
    std::vector<float> Times;
};
// Belongs to the world, so the restart in Load empties it; tests that load in a loop rely on that.
WorldLocal<Said> s_Said;

/// Says its word, after a wait if it has one, with the first letter of its self and how often this copy has run.
struct Say : Command
{
    static void Describe(Fields<Say>& i_Fields)
    {
        // These names are the keys in the JSON. Runs is left out, so an asset cannot preset it.
        i_Fields.Add("Word", &Say::Word).Add("Wait", &Say::Wait).Add("Jump", &Say::Jump);
    }

    std::string CMD_NAME() const override { return "Say"; }

    Routine run(const Args& i_Args) override
    {
        // Counts on the object itself: a copy that was handed out twice would get to 2 here.
        EXPECT_EQ(++Runs, 1) << "runs must not share state";
        co_await time(Wait);
        // Self is looked up after the wait and may have been destroyed by then; the word is then
        // said without a name.
        s_Said->Words += Word + (i_Args.Self() ? i_Args.Self()->Name() : "");
        s_Said->Times.push_back(Time::Now());
        // A step relative to this command: 1 goes on to the next one, 3 from the first entry leads
        // to the fourth.
        NextInstruction = Jump;
    }

    std::string Word;
    float Wait = 0.0f;
    int Jump = 1;
    int Runs = 0;
};

struct HasTarget : Condition
{
    std::string CONDITION_TITLE() const override { return "Has Target"; }
    bool Run(const Args& i_Args) const override { return i_Args.Target() != nullptr; }
};

// An asset with one field of each kind under test. Fields that the JSON leaves out keep their
// defaults.
struct Move : Asset
{
    static void Describe(Fields<Move>& i_Fields)
    {
        i_Fields.Add("Do", &Move::Do).Add("If", &Move::If).Add("Timeline", &Move::Timeline);
        i_Fields.Add("At", &Move::At).Add("Facing", &Move::Facing).Add("Goal", &Move::Goal);
    }

    RunCommandList Do;
    RunConditionsList If;
    RunStrikeSequence Timeline;
    PropertyGetPosition At;
    PropertyGetRotation Facing;
    PropertyGetLocation Goal;
};

// Gives an object the IUpright interface; the warp goal test puts it on self and expects a level
// facing.
struct Walker : Component, IUpright
{
};

// Registration is what lets "$type" in the JSON find these types by name.
REGISTER_TYPE(Say);
REGISTER_TYPE(HasTarget);
REGISTER_TYPE(Move);

class Sequencing : public WorldTest
{
protected:
    // Phases end at 0.2 and 0.5 of the clip. Beat a lies inside the middle phase at 0.35, beat b
    // at the very end.
    static constexpr std::string_view TwoBeats = R"("Timeline": {"m_Phases": [0.2, 0.5], "m_Default": [
        {"m_ClipTime": 0.35, "m_CommandList": [{"$type": "Say", "Word": "a"}]},
        {"m_ClipTime": 1, "m_CommandList": [{"$type": "Say", "Word": "b"}]}]})";

    // Takes the fields without the outer braces. The restart comes first, so that each case begins
    // with nothing said and no runs left over.
    Move& Load(std::string_view i_Fields)
    {
        Restart();
        WriteContent("Move.json", fmt::format(R"({{"$type": "Move", {}}})", i_Fields));
        return *Resources::Load<Move>("Move.json");
    }

    /// As if its animation lasted a second.
    static Routine Play(const Move& i_Move, StrikeSpeed i_Speed, const Args& i_Args = {},
                        std::shared_ptr<ICancellable> i_Token = nullptr)
    {
        // Splits the second into the three phases and stretches each by its own speed.
        const auto duration = StrikeDuration::Of(1.0f, i_Move.Timeline.GetPhasesRatio(), i_Speed);
        auto* clip = Resources::Load<AnimationClip>("clips/Idle.clip.glb");
        return i_Move.Timeline.Run("Move", {}, i_Speed, duration, clip, std::move(i_Token), i_Args);
    }
};
}

TEST_F(Sequencing, AListThatNeverWaitsEndsInsideTheCall)
{
    // The list is a, null, b, c, so the jump starts at index 0. A jump of 3 lands on c; one past
    // the end or before the start ends the list, and the sum must not wrap around for the huge
    // values. The null entry is passed over.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("Jump": 1)", "abc"}, {R"("m_IsEnabled": false)", "bc"},
        {R"("Jump": 3)", "ac"},  {R"("Jump": 2147483647)", "a"},
        {R"("Jump": -5)", "a"},  {R"("Jump": 2147483646)", "a"},
    };
    for (const auto& [first, words] : cases)
    {
        const Move& move = Load(fmt::format(R"("Do": [{{"$type": "Say", "Word": "a", {}}}, null,
            {{"$type": "Say", "Word": "b"}}, {{"$type": "Say", "Word": "c"}}])",
                                            first));
        // No frame passes between the start and this check.
        EXPECT_TRUE(move.Do.Run(Args()).IsDone());
        EXPECT_EQ(s_Said->Words, words) << first;
    }
}

TEST_F(Sequencing, SeveralObjectsRunOneAssetAndMayBeCancelledOrDestroyedMeanwhile)
{
    const Move& move = Load(R"("Do": [{"$type": "Say", "Word": "a", "Wait": 0.1}, {"$type": "Say", "Word": "b"}])");
    const auto token = std::make_shared<CancelStrikeSequence>();
    SceneObject* doomed = SceneObject::Create("3");
    move.Do.Run(Args(SceneObject::Create("1")));
    move.Do.Run(Args(SceneObject::Create("2")), RunnerConfig("", {}, token));
    move.Do.Run(Args(doomed));

    // The cancelled run still finishes the command it is waiting in and says a2, but does not go
    // on to b. The run whose self is destroyed goes on to its end and says a and b without a name.
    token->SetIsCancelled(true);
    Destroy(doomed);
    RunFor(0.2f);
    EXPECT_EQ(s_Said->Words, "a2a1b1ab");
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(Sequencing, ConditionsCombineWithTheirSigns)
{
    // Every condition must hold, a null is skipped and an empty list is true. A disabled condition
    // counts as true before its sign is applied, so with a false sign it fails the check.
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {R"(null, "HasTarget")", true},
        {R"("HasTarget", {"$type": "HasTarget", "m_Sign": false})", false},
        {R"({"$type": "HasTarget", "m_IsEnabled": false})", true},
        {R"({"$type": "HasTarget", "m_IsEnabled": false, "m_Sign": false})", false},
    };
    for (const auto& [conditions, expected] : cases)
    {
        const Move& move = Load(fmt::format(R"("If": [{}])", conditions));
        // The single object given to Args serves as the target too, which is why HasTarget holds
        // in the second row.
        EXPECT_EQ(move.If.Check(Args(SceneObject::Create())), expected) << conditions;
    }
}

TEST_F(Sequencing, EachClipFiresOnceAtItsDilatedTime)
{
    // At speeds 2, 1, 1 the first phase takes 0.2 / 2 = 0.1 s, so a falls at 0.1 + 0.15 = 0.25 and
    // b at 0.1 + 0.3 + 0.5 = 0.9. A speed of 0 makes its phase take no time: a falls at 0.2 and b
    // at 0.2 + 0.5 / 2 = 0.45.
    const struct
    {
        StrikeSpeed Speed;
        float First, Last;
    } cases[] = {{{2, 1, 1}, 0.25f, 0.9f}, {{1, 0, 2}, 0.2f, 0.45f}};
    for (const float frame : {1.0f / 20.0f, 1.0f / 240.0f})
    {
        for (const auto& [speed, first, last] : cases)
        {
            Play(Load(TwoBeats), speed);
            RunFor(1.5f, frame);
            ASSERT_EQ(s_Said->Words, "ab");
            // A clip fires on the first frame at or after its time, which is up to one frame late.
            // The range is therefore centred half a frame after the exact time.
            EXPECT_NEAR(s_Said->Times[0], first + frame / 2, frame / 2 + 1e-4f);
            EXPECT_NEAR(s_Said->Times[1], last + frame / 2, frame / 2 + 1e-4f);
        }
    }
}

TEST_F(Sequencing, ClipTimesStayInOrderAndAWarpWithoutItsAssetUsesItsOwnGoals)
{
    // Without a frame count the second value is still the end, no earlier than the start and no later than 1.
    Move& move = Load(R"("Timeline": {"m_Phases": [0.7, 0.2], "m_Cancel": [1.5, 3], "m_RootMotion": [0.3, 0.43],
        "m_MotionWarp": {"m_ClipTime": [0.1, 0.3], "m_Easing": "QuadOut",
                         "m_Target": {"$type": "GetLocationMeleeSelfToTarget", "m_Distance": 0}}})");
    const auto times = [&](auto* i_Track) {
        return std::pair(i_Track->GetClip().TimeStart(), i_Track->GetClip().TimeEnd());
    };
    // The authored end of 0.2 lies before the start and is moved to just after it.
    EXPECT_EQ(times(move.Timeline.GetTrack<TrackPhases>()), std::pair(0.7f, 0.71f));
    EXPECT_EQ(times(move.Timeline.GetTrack<TrackCancel>()), std::pair(1.0f, 1.0f));
    // Root motion starts at 0 whatever start is authored; its end is kept.
    EXPECT_EQ(times(move.Timeline.GetTrack<TrackRootMotion>()), std::pair(0.0f, 0.43f));

    const ClipMotionWarp& warp = move.Timeline.GetTrack<TrackMotionWarp>()->GetClip();
    const Args args(SceneObject::Create(), Spawn(R"({"Transform": {"Position": [4, 3, 0]}})"));
    EXPECT_EQ(warp.Easing(), EaseUtils::Type::QuadOut);
    // With a distance of 0 the goal is the target's own place, brought down to the height of self.
    EXPECT_EQ(warp.GetLocationTarget(args).GetPosition(args.Self()), Vector3(4, 0, 0));
    // No goal for self was authored, so there must be none.
    EXPECT_FALSE(warp.GetLocationSelf(args).HasPosition(args.Self()));

    // With one, times snap to the animation's frames.
    move.Timeline.UpdateSequenceFrame(11);
    EXPECT_NEAR(move.Timeline.GetTrack<TrackRootMotion>()->GetClip().TimeEnd(), 0.4f, 1e-6f);
    EXPECT_NEAR(move.Timeline.GetTrack<TrackPhases>()->GetClip().TimeEnd(), 0.7f, 1e-6f);
}

TEST_F(Sequencing, AWarpReadsItsAssetWrittenInPlace)
{
    const Move& move = Load(R"("Timeline": {"m_MotionWarp": {"m_ClipTime": [0, 0.3], "m_WarpData": {
        "Easing": "Linear", "Self": {"$type": "GetLocationMeleeSelfToTarget", "m_Distance": 1}}}})");
    const ClipMotionWarp& warp = move.Timeline.GetTrack<TrackMotionWarp>()->GetClip();
    const Args args(SceneObject::Create(), Spawn(R"({"Transform": {"Position": [4, 3, 0]}})"));
    EXPECT_EQ(warp.Easing(), EaseUtils::Type::Linear);
    // The target is 5 units away, counting its height. Stopping 1 short leaves 4/5 of the way,
    // (3.2, 2.4, 0), and the height is then dropped.
    EXPECT_LT(Distance(warp.GetLocationSelf(args).GetPosition(args.Self()), Vector3(3.2f, 0, 0)), 1e-5f);
}

TEST_F(Sequencing, ACancelledOrInstantSequenceReachesNoFurtherClip)
{
    const Move& move = Load(TwoBeats);
    // With no speed in any phase the whole sequence takes no time and ends inside the call. It
    // must say nothing, as the final check allows no extra words.
    EXPECT_TRUE(Play(move, {0, 0, 0}).IsDone());

    const auto token = std::make_shared<CancelStrikeSequence>();
    // Both runs share the asset, but the token belongs to the first. It is cancelled at 0.5 s,
    // after a at 0.35 s and before b at 1 s.
    Play(move, {1, 1, 1}, Args(SceneObject::Create("1")), token);
    Play(move, {1, 1, 1}, Args(SceneObject::Create("2")));
    RunFor(0.5f);
    token->SetIsCancelled(true);
    RunFor(1.0f);
    EXPECT_EQ(s_Said->Words, "a1a2b2");
}

TEST_F(Sequencing, ASequenceRestartedInTheSameInstantRunsOnceAndOutlivesItsSelf)
{
    // Uses the sequence itself and not the runner around it, so both runs act on the same object.
    StrikeSequence& sequence = Load(TwoBeats).Timeline.Value();
    auto* clip = Resources::Load<AnimationClip>("clips/Idle.clip.glb");
    const Args args(SceneObject::Create("1"));
    const Routine first = sequence.Run({}, {1, 1, 1}, {0.2f, 0.3f, 0.5f}, clip, nullptr, args);
    // Cancelled and started again before any time has passed. The first run must end without
    // saying a, or it would be heard twice.
    sequence.DoCancel(args);
    sequence.Run({}, {1, 1, 1}, {0.2f, 0.3f, 0.5f}, clip, nullptr, args);

    RunFor(0.5f);
    EXPECT_TRUE(first.IsDone());
    // The sequence carries on after its self is gone, so b comes without a name.
    Destroy(args.Self());
    RunFor(0.6f);
    EXPECT_EQ(s_Said->Words, "a1b");
}

TEST_F(Sequencing, RunnersDoNotPileUpAndGoWithTheirHolder)
{
    const Move& authored = Load(TwoBeats);
    // This run comes before the count so that what the authored asset sets up for itself is
    // already part of it.
    Play(authored, {0, 0, 0});
    const int before = Scene::ObjectCount();

    // The clone is a holder of its own and can be destroyed later without touching the authored
    // one.
    Move* move = Resources::Clone(&authored);
    int warm = 0;
    for (int run = 0; run < 10'000; ++run)
    {
        // At speed 20 a run takes 0.05 s and is over within the step of 0.1 s. Every seventh one
        // is stopped right after its start, as that way out has to give back its runner too.
        const Routine playing = Play(*move, {20, 20, 20});
        if (run % 7 == 0)
            playing.Stop();
        Step(1, 0.1f);
        // By then everything that is kept for reuse has been made, and the count must be the same
        // after all the runs.
        if (run == 100)
            warm = Scene::ObjectCount();
    }
    EXPECT_EQ(std::pair(Scene::ObjectCount(), Routines::Count()), std::pair(warm, 0));

    Play(*move, {1, 1, 1});
    // The holder goes while its sequence is still playing: the routine and the runner's objects
    // have to go with it, and the one pool left is that of the authored asset.
    Destroy(move);
    Step(2);
    EXPECT_EQ(std::pair(Scene::ObjectCount(), Routines::Count()), std::pair(before, 0));
    EXPECT_EQ(Runner::Pool->size(), 1u);
}

TEST_F(Sequencing, ATopUpReplacesOnlyTheCopiesThatRunsUsedUp)
{
    const Move& move = Load(R"("Do": [{"$type": "Say", "Word": "a"}], "If": ["HasTarget"])");
    // The template sits beside its copies under one parent and is not counted as a copy.
    const auto readyCopies = [](const auto& i_Holder) {
        return i_Holder.Template()->GetTransform()->Parent()->ChildCount() - 1;
    };
    move.Do.Run(Args());
    move.Do.Run(Args());
    move.If.Check(Args());
    Step(1);
    // Two runs used up two of five command copies. The check used up none.
    EXPECT_EQ(std::pair(readyCopies(move.Do), readyCopies(move.If)), std::pair(3, 1));

    Runner::TopUpPools();
    // A second top-up in a row must find nothing left to add.
    Runner::TopUpPools();
    EXPECT_EQ(std::pair(readyCopies(move.Do), readyCopies(move.If)), std::pair(5, 1));
    // Say counts its own runs, so a used copy put back in the pool would fail here.
    move.Do.Run(Args());
    EXPECT_EQ(s_Said->Words, "aaa") << "a topped-up copy runs as a fresh one";
}

TEST_F(Sequencing, ANamedRunOnAReadyCopyAllocatesNothing)
{
    const Move& move = Load(R"("Do": [{"$type": "Say"}])");
    // Too long for the buffer inside a std::string, so copying the name would show up as an
    // allocation.
    const RunnerConfig named("A name too long to be kept in place", RunnerLocationLocation(Up, Identity));
    // The first run may allocate as it sets things up; the second is the one measured.
    move.Do.Run(Args(), named);
    Step(1);
    // Room for both times up front, so that the test's own record does not allocate while it is
    // measured.
    s_Said->Times.reserve(2);
    const auto before = AllocationCount();
    move.Do.Run(Args(), named);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(s_Said->Times.size(), 2u);
}

TEST_F(Sequencing, APreparedListHasItsCopiesReadyBeforeItsFirstRun)
{
    const Move& move = Load(R"("Do": [{"$type": "Say", "Word": "a"}])");
    move.Do.Prepare();
    // The copies have to be there before any run or frame.
    EXPECT_EQ(move.Do.Template()->GetTransform()->Parent()->ChildCount() - 1, RunCommandList::PREWARM_COUNTER);
    move.Do.Run(Args());
    EXPECT_EQ(s_Said->Words, "a");
}

TEST_F(Sequencing, GettersResolveAgainstSelfAndTarget)
{
    const Move& move =
        Load(R"("At": {"$type": "GetPositionTransformPoint", "m_From": "Target", "m_Point": [0, 0, 1.004]},
        "Facing": {"$type": "GetRotationTowardsDirection", "m_Direction": "Target"})");
    // There is no self here, so the getters have to manage with the target alone.
    const Args args(nullptr, Spawn(R"({"Transform": {"Position": [3, 0, 0], "Rotation": [0, 90, 0]}})"));

    // The target looks along +X, so 1.004 ahead of it is 3 + 1.004. Without a target the point is
    // taken as it stands, and the text form rounds it to 1.
    EXPECT_LT(Distance(move.At.Get(args), Vector3(4.004f, 0, 0)), 1e-5f);
    EXPECT_EQ(move.At.Get(Args()), Vector3(0, 0, 1.004f));
    EXPECT_EQ(move.At.ToString(), "Target (0, 0, 1)");
    EXPECT_LT(Distance(move.Facing.Get(args) * Forward, Right), 1e-5f);
    EXPECT_EQ(GetRotationSelf::Create().Get(args), NoRotation);
}

TEST_F(Sequencing, AWarpGoalStopsShortStaysLevelAndTracksOnlyWhenAsked)
{
    for (const bool tracks : {false, true})
    {
        const Move& move = Load(fmt::format(R"("Goal": {{"$type": "GetLocationMeleeSelfToTarget",
            "m_Rotation": "TowardsTarget", "m_TrackTarget": {}}})",
                                            tracks));
        SceneObject* self = Make<Walker>()->GetSceneObject();
        SceneObject* target = Spawn(R"({"Transform": {"Position": [4, 3, 0]}})");
        // Resolved once, while the target is still at its first place; the checks below ask this
        // same goal again after the target has moved and gone.
        const Location goal = move.Goal.Get(Args(self, target));
        EXPECT_LT(Distance(goal.GetPosition(self), Vector3(3.2f, 0, 0)), 1e-5f);
        EXPECT_LT(Distance(goal.GetRotation(self) * Forward, Right), 1e-5f);

        target->GetTransform()->SetPosition({0, 0, 3});
        // A tracking goal follows to 1 short of the new place, 3 - 1 = 2. The other keeps the
        // place it was given at first.
        EXPECT_LT(Distance(goal.GetPosition(self), tracks ? Vector3(0, 0, 2) : Vector3(3.2f, 0, 0)), 1e-5f);
        DestroyNow(target);
        // With the target destroyed, a tracking goal has neither position nor rotation left, while
        // a fixed one still answers.
        EXPECT_EQ(goal.HasPosition(self) || goal.HasRotation(self), !tracks);
    }
}

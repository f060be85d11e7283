/*
 * Checks when tweens, sequences and waits take effect, by moving one box along x and stepping time
 * in known pieces. Slide() is linear, so the box's x tells directly how far a tween has got.
 * Note() makes callbacks that add a letter to m_Notes, so the string shows which of them ran and
 * in what order. Pass() plays the frames in between. The last tests count allocations and the
 * frames a wait takes.
 */
#include "engine/core/Allocations.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include "support/WorldTest.h"

class Tweening : public WorldTest
{
protected:
    /// A linear move to the given x.
    Tween Slide(float i_X, float i_Seconds)
    {
        return Tweens::Move(m_Box, Right * i_X, i_Seconds).SetEase(eEase::Linear);
    }
    Callback<> Note(char i_Mark)
    {
        return [this, i_Mark] { m_Notes += i_Mark; };
    }
    float X() const { return m_Box->Position().x; }
    /// Steps of an eighth of a second, which add up exactly.
    void Pass(float i_Seconds) { Step(static_cast<int>(i_Seconds * 8.0f), 0.125f); }

    // Base classes are constructed before members, so WorldTest's constructor has run by the time
    // the box is made.
    Handle<Transform> m_Box = SceneObject::Create()->GetTransform();
    std::string m_Notes;
};

TEST(Eases, RunFromZeroToOneWithoutAJump)
{
    // Samples lie 0.001 apart, so a change above 0.05 between neighbours is a jump. The range
    // reaches just past both ends, where an ease must not leap either.
    for (const Enumerator& entry : Enumerators<eEase>)
    {
        const auto ease = static_cast<eEase>(entry.Value);
        for (int i = -1; i <= 1000; ++i)
            ASSERT_NEAR(EvaluateEase(ease, i / 1000.0f), EvaluateEase(ease, (i + 1) / 1000.0f), 0.05f) << entry.Name;
    }
    // OutQuad at a half is 1 - 0.5 * 0.5, and InOutCubic at a quarter is 4 * 0.25^3. OutBack is
    // near the top of its overshoot at 0.58, and OutBounce touches 1 for the first time at 1 /
    // 2.75.
    EXPECT_FLOAT_EQ(EvaluateEase(eEase::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(eEase::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(EvaluateEase(eEase::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(EvaluateEase(eEase::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);
}

TEST_F(Tweening, ReadsItsStartWhenItsDelayEndsUnlessItIsGivenOne)
{
    Slide(4, 1).SetRelative().SetDelay(0.5f);
    Pass(0.25f);
    m_Box->SetPosition(Right * 10.0f);
    Pass(0.5f);
    // The delay ended 0.25 s ago, after the box was put at 10, so the relative move has come to 10
    // + 4 * 0.25.
    EXPECT_EQ(X(), 11.0f);
    Pass(1);
    EXPECT_EQ(X(), 14.0f);

    Slide(0, 1).From(Right * 8.0f).SetDelay(1);
    // From() places the box at once, without waiting for the delay.
    EXPECT_EQ(X(), 8.0f);
    Pass(1.5f);
    EXPECT_EQ(X(), 4.0f);
}

TEST_F(Tweening, LoopsInEachWay)
{
    // A pass covers 4 in one second and is looked at after 1.25 s. Restart is at 0.25 * 4 = 1
    // again, Yoyo is on its way back at 4 - 1 = 3, and Incremental goes on from 4 to 5.
    const struct
    {
        eLoopType Type;
        float InSecondPass, AtEnd;
    } cases[] = {{eLoopType::Restart, 1, 4}, {eLoopType::Yoyo, 3, 0}, {eLoopType::Incremental, 5, 8}};
    for (const auto& row : cases)
    {
        const Tween tween = Slide(4, 1).From(Zero).SetLoops(2, row.Type);
        Pass(1.25f);
        EXPECT_EQ(X(), row.InSecondPass);
        Pass(0.75f);
        EXPECT_EQ(X(), row.AtEnd);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweening, ZeroSecondsCompletesInTheNextUpdateAndWhatItsCallbackMakesInTheOneAfter)
{
    Slide(1, 0).OnComplete([&] { Slide(2, 0).OnComplete(Note('b')); });
    EXPECT_EQ(X(), 0.0f);
    Step();
    EXPECT_EQ(X(), 1.0f);
    EXPECT_EQ(m_Notes, "");
    Step();
    EXPECT_EQ(m_Notes, "b");
}

TEST_F(Tweening, KillingStopsItAndCompletingFinishesItAndTheHandleIsThenHarmless)
{
    const Tween killed = Slide(8, 1).OnComplete(Note('k'));
    Pass(0.25f);
    killed.Kill();
    Pass(1);
    const Tween endless = Slide(5, 1).SetLoops(Tween::Forever, eLoopType::Yoyo).SetId("pulse").OnComplete(Note('c'));
    // The old handle must not reach the newer tween: x stays at 2, where the killed move stopped
    // after a quarter of its 8.
    killed.Complete();
    EXPECT_EQ(X(), 2.0f);

    Pass(1.5f);
    Tweens::Complete("pulse");
    // The tween has already been completed through its id, so this does nothing and 'c' is noted
    // once.
    endless.Complete();
    EXPECT_EQ(X(), 5.0f);
    EXPECT_EQ(m_Notes, "c");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, KillingAllFromACallbackSparesOnlyTheListedIds)
{
    // The number -90 and the text "-90" are different ids, so 'b' dies along with 'a'. Sparing the
    // sequence also spares the slide inside it.
    Tweens::DelayedCall(0, [] { Tweens::KillAll(std::array{-90}); });
    Tweens::DelayedCall(0, Note('a')).SetId(-80);
    Tweens::DelayedCall(0, Note('b')).SetId("-90");
    Tweens::Sequence().Append(Slide(3, 1)).AppendCallback(Note('s')).SetId(-90);
    Pass(1);
    EXPECT_EQ(m_Notes, "s");
    EXPECT_EQ(X(), 3.0f);
}

TEST_F(Tweening, FollowsItsOwnClockAndCanBePausedAndMovedInTime)
{
    Time::SetScale(0);
    // Without a clock given, a delayed call runs on unscaled time, so 'u' comes though the scale
    // is 0 and 's' never does.
    Tweens::DelayedCall(0.5f, Note('u'));
    Tweens::DelayedCall(0.5f, Note('s'), eClock::Scaled);
    const Tween slide = Slide(8, 1).SetClock(eClock::Unscaled).SetUpdate(eTweenUpdate::Late);
    slide.Goto(0.5f);
    slide.Pause();
    Pass(1);
    EXPECT_EQ(X(), 4.0f);
    slide.Resume();
    Pass(0.25f);
    EXPECT_EQ(X(), 6.0f);
    EXPECT_EQ(m_Notes, "u");
}

TEST_F(Tweening, IsDroppedWithItsTarget)
{
    Slide(1, 1).OnComplete(Note('a'));
    Tweens::Sequence(m_Box).Append(Tweens::DelayedCall(1, Note('b')));
    Destroy(m_Box->GetSceneObject());
    Pass(2);
    EXPECT_FALSE(Slide(1, 1).IsActive());
    EXPECT_EQ(m_Notes, "");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, ASequenceKeepsItsOrderEvenInOneLongFrame)
{
    // The timeline is 'a' at 0, the slide to 4 with the scaling beside it, 'b' at 1, 'c' at 1.5
    // within the interval, the second slide from 2 to 3, and 'd' at the end. Complete() runs it
    // all in one go and must keep that order.
    const auto play = [&] {
        return Tweens::Sequence()
            .AppendCallback(Note('a'))
            .Append(Slide(4, 1).From(Zero).OnComplete(Note('b')))
            .Join(Tweens::Scale(m_Box, One * 2.0f, 0.5f))
            .AppendInterval(1)
            .Append(Slide(4, 1).SetRelative())
            .InsertCallback(1.5f, Note('c'))
            .OnComplete(Note('d'));
    };
    play();
    Pass(0.5f);
    EXPECT_EQ(m_Box->LocalScale(), One * 2.0f);
    Pass(2);
    EXPECT_EQ(X(), 6.0f);
    Pass(0.5f);
    play().Complete();
    EXPECT_EQ(X(), 8.0f);
    EXPECT_EQ(m_Notes, "abcdabcd");
}

TEST_F(Tweening, ASequenceLoopsAndStopsWhenItsOwnCallbackKillsIt)
{
    // One pass lasts 2 s, so 4.25 s is a quarter second into the third, at x = 1.
    Tweens::Sequence().Append(Slide(4, 1)).Append(Slide(0, 1)).AppendCallback(Note('a')).SetLoops(3);
    Pass(4.25f);
    EXPECT_EQ(X(), 1.0f);
    Pass(2);
    EXPECT_EQ(m_Notes, "aaa");

    Tweens::Sequence().AppendCallback([] { Tweens::KillAll(); }).Append(Slide(9, 0)).OnComplete(Note('b'));
    Step();
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(m_Notes, "aaa");
}

TEST_F(Tweening, APunchSwingsBothWaysAndComesBackAndATurnPassesHalfACircle)
{
    Tweens::PunchPosition(m_Box, Right, 1, 4, 0.5f);
    Tweens::LocalRotateBy(m_Box, Up * 360.0f, 4).SetEase(eEase::Linear);
    float least = 0.0f, most = 0.0f;
    for (int frame = 0; frame < 180; ++frame)
    {
        Step();
        least = std::min(least, X());
        most = std::max(most, X());
    }
    EXPECT_NEAR(most, 1.0f, 1e-3f);
    EXPECT_NEAR(least, -0.375f, 1e-3f);
    EXPECT_EQ(X(), 0.0f);
    // 180 frames of 1/60 s are 3 of the 4 s, so 270 of the 360 degrees. Blending between the start
    // and end rotations would show no turn, as a full circle ends where it starts.
    EXPECT_NEAR(m_Box->EulerAngles().y, 270.0f, 0.01f);
}

TEST_F(Tweening, AFrameOfTwoHundredTweensAndTwoHundredWaitingRoutinesAllocatesNothing)
{
    int turns = 0;
    const auto count = [](int* o_Turns, float i_Seconds) -> Routine {
        for (;; ++*o_Turns)
            co_await WaitSeconds(i_Seconds);
    };
    for (int i = 0; i < 200; ++i)
    {
        Transform* target = SceneObject::Create()->GetTransform();
        const Tween move = Tweens::Move(target, One, 0.3f);
        (i % 2 ? move : Tweens::Sequence().Append(move)).SetLoops(Tween::Forever, eLoopType::Yoyo);
        count(&turns, i * 0.002f);
    }
    // Long enough for every move of 0.3 s and every wait of up to 0.398 s to come round once
    // before allocations are counted.
    Step(30);

    turns = 0;
    const auto before = AllocationCount();
    Step(60);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(Tweens::Count(), 200);
    EXPECT_GT(turns, 400);
}

TEST_F(Tweening, APropertyTweenMadeAgainOnceTheLastHasEndedAllocatesNothing)
{
    const auto grow = [this] {
        m_Box->SetLocalScale(One);
        Tweens::Scale(m_Box, One * 2.0f, 0.25f);
        Pass(0.5f);
    };
    grow();
    const auto before = AllocationCount();
    grow();
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(m_Box->LocalScale(), One * 2.0f);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, AWaitMadeInAFrameCountsFromThenAndEndsInTheFirstFrameAtOrAfterItsTime)
{
    /// Starts its waits in the middle of a frame, as screens and managers do.
    class Starter : public Component
    {
    public:
        void OnFrame() override
        {
            if (Made)
                return;
            Made = Time::Frame();
            const auto note = [this](char i_Mark) { return [this, i_Mark] { Ends[i_Mark] = Time::Frame(); }; };
            Tweens::DelayedCall(Seconds, note('d'));
            Tweens::Move(GetTransform(), Right, Seconds).OnComplete(note('m'));
            Tweens::Sequence().AppendInterval(Seconds).AppendCallback(note('s'));
            CallLater(Seconds, note('c'));
        }

        float Seconds = 0.0f;
        int Made = 0;
        std::map<char, int> Ends;
    };

    // 1.2 s is exactly 72 frames of 1/60 s, so rounding in the summed frame times must not add a
    // 73rd. 0.25 s falls between the second and third frame of 0.1 s and ends in the third.
    const struct
    {
        float FrameTime, Seconds;
        int Frames;
    } cases[] = {{1.0f / 60.0f, 1.2f, 72}, {0.1f, 0.25f, 3}, {0.125f, 0.5f, 4}};
    for (const auto& each : cases)
    {
        Starter* starter = Make<Starter>();
        starter->Seconds = each.Seconds;
        // One frame makes the waits, and one is spare, so a wait that ends a frame late shows up
        // with its wrong count.
        Step(each.Frames + 2, each.FrameTime);
        const int frames = each.Frames;
        const std::map<char, int> expected{{'c', frames}, {'d', frames}, {'m', frames}, {'s', frames}};
        std::map<char, int> waited;
        for (const auto& [mark, frame] : starter->Ends)
            waited[mark] = frame - starter->Made;
        EXPECT_EQ(waited, expected) << each.Seconds << " s in frames of " << each.FrameTime << " s";
    }
}

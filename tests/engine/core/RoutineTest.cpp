/*
 * Tests coroutines that the world resumes frame by frame, delayed calls, and the callbacks and
 * events beside them. A routine runs at once up to its first wait, and later parts run as the
 * world steps. Much here concerns who ends it: its handle, the component it belongs to, or, once
 * bound through StartRoutine, the state of that component's object. Results come back through
 * references, so the variables must outlive the routines that write to them.
 */
#include "engine/core/Allocations.h"

#include "support/WorldTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
class Worker : public Component
{
public:
    Routine Count(int& o_Count)
    {
        // The wait sits in the loop's step, so the first count happens at the call and the next
        // ones a frame apart.
        for (;; co_await NextFrame())
            ++o_Count;
    }

    Task<int> Answer(float i_Seconds, eClock i_Clock)
    {
        co_await WaitSeconds(i_Seconds, i_Clock);
        co_return 42;
    }

    Routine RetireAndCount(int& o_Count)
    {
        co_await NextFrame();
        // For a bound routine this ends the very routine that is running. The code still goes on
        // to its next wait, which is why the count below is reached once.
        GetSceneObject()->SetActive(false);
        co_await Count(o_Count);
    }
};

// The routine belongs to no component and holds the task in its own frame, so callers can drop the
// returned handle and it carries on.
Routine Relay(Task<int> i_Task, std::optional<int>& o_Result)
{
    o_Result = co_await i_Task;
}

struct Listener : Tracked
{
    void Hear(std::string& o_Heard) { o_Heard += Name; }

    char Name = '?';
};

using RoutinesAndEvents = WorldTest;
}

TEST_F(RoutinesAndEvents, ARoutineStartsAtOnceAndResumesOnceAFrameUntilItIsEnded)
{
    const struct
    {
        const char* How;
        bool IsBound;
        void (*End)(Worker&, Routine&);
        int FinalCount;
    } cases[] = {
        {"stopped", false, [](Worker&, Routine& i_Routine) { i_Routine.Stop(); }, 3},
        {"owner destroyed", false, [](Worker& i_Worker, Routine&) { DestroyNow(&i_Worker); }, 3},
        {"bound, deactivated", true, [](Worker& i_Worker, Routine&) { i_Worker.GetSceneObject()->SetActive(false); },
         3},
        {"bound, disabled", true, [](Worker& i_Worker, Routine&) { i_Worker.SetEnabled(false); }, 5},
        {"deactivated", false, [](Worker& i_Worker, Routine&) { i_Worker.GetSceneObject()->SetActive(false); }, 5},
    };
    // The count is 1 at the start and 3 after two frames. It stays there if the routine was ended
    // and reaches 5 if not. Disabling the component doesn't end even a bound routine, and
    // deactivating the object ends only a bound one.
    for (const auto& each : cases)
    {
        int count = 0;
        auto* worker = Make<Worker>();
        Routine routine = each.IsBound ? worker->StartRoutine(worker->Count(count)) : worker->Count(count);
        Step(2);
        each.End(*worker, routine);
        Step(2);
        EXPECT_EQ(count, each.FinalCount) << each.How;
        EXPECT_EQ(Routines::Count(), each.FinalCount == 3 ? 0 : 1) << each.How;
        // Clears away a routine that survived, which would otherwise go on writing to this pass's
        // count and add to the next one's total.
        Restart();
    }
}

TEST_F(RoutinesAndEvents, AnAwaitedTaskHandsOverItsResultInTheFrameInWhichItEnds)
{
    Time::SetScale(0.5f);
    auto* worker = Make<Worker>();
    auto* doomed = Make<Worker>();
    std::optional<int> scaled, unscaled, orphaned;
    Relay(worker->Answer(0.5f, eClock::Scaled), scaled);
    Relay(worker->Answer(0.5f, eClock::Unscaled), unscaled);
    Relay(doomed->Answer(0.5f, eClock::Unscaled), orphaned);
    Destroy(doomed);

    Step(29);
    // The task whose owner is gone ends early and hands over a default 0, so its waiter isn't left
    // hanging. Half a second is 30 frames unscaled, and 60 at half speed.
    EXPECT_EQ(std::tuple(scaled, unscaled, orphaned), std::tuple(std::nullopt, std::nullopt, 0));
    Step(1);
    EXPECT_EQ(unscaled, 42);
    Step(30);
    EXPECT_EQ(scaled, 42);
}

TEST_F(RoutinesAndEvents, ARoutineStartedAndEndedInAWarmWorldAllocatesNothing)
{
    auto* worker = Make<Worker>();
    std::optional<int> result;
    const auto run = [&] {
        Relay(worker->Answer(0.0f, eClock::Scaled), result);
        Step(2);
    };
    // The first run may allocate what is kept for reuse; only the second is measured.
    run();

    result.reset();
    const auto before = AllocationCount();
    run();
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutinesAndEvents, ARoutineThatEndsItselfTakesAlongWhatItAwaitsNext)
{
    int count = 0;
    auto* worker = Make<Worker>();
    worker->StartRoutine(worker->RetireAndCount(count));
    Step(4);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutinesAndEvents, DelayedCallsOutlastDeactivationButNotCancellingOrTheirOwner)
{
    std::vector<std::string> called;
    const auto arm = [&](const char* i_Name) {
        auto* worker = Make<Worker>();
        worker->CallLater(0.0f, [&called, i_Name] { called.emplace_back(i_Name); });
        return worker;
    };
    arm("inactive")->GetSceneObject()->SetActive(false);
    arm("cancelled")->CancelCalls();
    DestroyNow(arm("destroyed"));
    Worker* canceller = arm("canceller");
    // Calls run in the order they were added: the name is noted, then this one cancels the failing
    // call behind it.
    canceller->CallLater(0.0f, &Worker::CancelCalls);
    canceller->CallLater(0.0f, [] { FAIL(); });

    EXPECT_TRUE(called.empty());
    Step(2);
    EXPECT_THAT(called, ElementsAre("inactive", "canceller"));
}

TEST_F(RoutinesAndEvents, ACallbackToAMemberFunctionCostsNoMemory)
{
    Listener listener;
    listener.Name = 'm';
    std::string heard;
    const auto before = AllocationCount();
    const Callback<std::string&> call(&listener, &Listener::Hear);
    const Callback<std::string&> copy = call;
    // The single letter fits in the string's own buffer, so appending it doesn't allocate either.
    copy(heard);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(heard, "m");
    EXPECT_EQ(copy, call);
}

TEST_F(RoutinesAndEvents, ARaiseCallsTheReceiversThatItBeganWithExceptThoseThatAreGone)
{
    Event<std::string&> event;
    Listener a, b, late;
    auto gone = std::make_unique<Listener>();
    std::tie(a.Name, b.Name, late.Name, gone->Name) = std::tuple('a', 'b', 'l', 'g');

    // Runs first and changes the list during the raise: it removes itself and one of a's two
    // subscriptions, adds a newcomer, and destroys a receiver still to be called.
    event.Subscribe(this, [&](std::string&) {
        event.UnsubscribeAll(this);
        event.Unsubscribe(&a, &Listener::Hear);
        event.Subscribe(&late, &Listener::Hear);
        gone.reset();
    });
    for (Listener* listener : {&a, gone.get(), &b, &a})
        event.Subscribe(listener, &Listener::Hear);

    std::string first, second;
    event.Raise(first);
    event.Raise(second);
    // The first raise still calls a twice and skips only the destroyed receiver. After it, the
    // earlier subscription of a is left, then b, then the newcomer.
    EXPECT_EQ(first, "aba");
    EXPECT_EQ(second, "abl");
}

/*
 * Plays small worlds frame by frame and compares the exact list of hooks that ran with the one
 * expected. Witness components write each hook they get into a list that belongs to the world, and
 * TakeCalls() reads and empties it, so an expectation covers just what happened since the last
 * take. Step() moves the world on and Restart() replaces it with a fresh one. Later tests look at
 * clocks, at what a finished world leaves behind, and at the cost of a frame.
 */
#include "engine/core/Allocations.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <chrono>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// A new world starts with this list empty, so a test that calls Restart() for each case doesn't
// see the hooks of the case before.
WorldLocal<std::vector<std::string>> s_Calls;

std::vector<std::string> TakeCalls()
{
    return std::exchange(*s_Calls, {});
}

/// Notes each of its hooks as "<object> <hook>".
class Witness : public Component
{
public:
    // Runs after "created" is noted and before the component is enabled, so a test can change the
    // scene in the middle of a wake. Left unset, it does nothing.
    Callback<> WhenCreated;

protected:
    void OnCreated() override
    {
        note("created");
        WhenCreated();
    }
    void OnEnabled() override { note("enabled"); }
    void OnFirstFrame() override { note("first"); }
    void OnDisabled() override { note("disabled"); }
    void OnDestroying() override { note("destroying"); }
    void OnAppQuit() override { note("quit"); }
    void note(std::string_view i_Hook) { s_Calls->push_back(fmt::format("{} {}", Name(), i_Hook)); }
};

class EarlyWitness : public Witness
{
public:
    static constexpr int ExecutionOrder = -10;
};

class TickingWitness : public Witness
{
    void OnFixedStep() override { note("fixed"); }
    void OnFrame() override { note("frame"); }
    void OnLateFrame() override { note("late"); }
};

REGISTER_TYPE(Witness);
REGISTER_TYPE(EarlyWitness);

using Lifecycle = WorldTest;
}

TEST_F(Lifecycle, ASubtreeWakesByExecutionOrderThenByCreation)
{
    Spawn(R"({"Name": "A", "Witness": {}, "Children": [
        {"Name": "B", "Witness": {}}, {"Name": "C", "EarlyWitness": {}},
        {"Name": "Hidden", "Active": false, "Witness": {}}, {"Name": "Off", "Witness": {"Enabled": false}}]})");
    // C wakes first through its execution order of -10, though A and B stand before it in the
    // JSON. Each component is enabled before the next is created. Off is created but not enabled,
    // and Hidden gets no hook.
    EXPECT_THAT(TakeCalls(), ElementsAre("C created", "C enabled", "A created", "A enabled", "B created", "B enabled",
                                         "Off created"));
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("C first", "A first", "B first"));
}

TEST_F(Lifecycle, AFrameRunsItsHooksInOrderAndOnlyWhileEnabled)
{
    auto* ticking = Make<TickingWitness>("T");
    Step(1, 0.045f);
    // Two fixed steps fit into 0.045 s and both run before the frame hook. The 0.001 s frame below
    // is too short to bring a third.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("T created", "T enabled", "T first", "T fixed", "T fixed", "T frame", "T late"));

    ticking->SetEnabled(false);
    ticking->SetEnabled(true);
    Step(1, 0.001f);
    EXPECT_THAT(TakeCalls(), ElementsAre("T disabled", "T enabled", "T frame", "T late"));

    ticking->GetSceneObject()->SetActive(false);
    ticking->GetSceneObject()->SetActive(false);
    Step(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("T disabled"));
}

TEST_F(Lifecycle, AComponentThatHasNotWokenCanBeFoundAndDeactivated)
{
    SceneObject* root = Spawn(R"({"Active": false, "Children": [
        {"Name": "First", "Witness": {}}, {"Name": "Second", "EarlyWitness": {}}]})");
    // Second wakes first by its execution order, and its callback switches First off while First
    // still waits for its turn. The wake has to look again before each component, or First would
    // be created on an inactive object.
    root->GetComponentInChildren<EarlyWitness>()->WhenCreated = [] {
        Scene::Find<Witness>()->GetSceneObject()->SetActive(false);
    };
    root->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("Second created", "Second enabled"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles)
{
    const Handle<SceneObject> root =
        Spawn(R"({"Name": "A", "Witness": {}, "Children": [{"Name": "B", "Witness": {}}]})");
    const Handle<Component> child = root->FindChild("B")->GetComponent<Witness>();
    Step();
    TakeCalls();

    Destroy(child);
    Destroy(root);
    Destroy(root);
    // Until the frame ends both handles hold and no hook runs. B is doomed by itself and through
    // its root, and the root twice, yet each hook comes once.
    EXPECT_TRUE(root && child);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("B disabled", "B destroying", "A disabled", "A destroying"));

    const SceneObject* successor = SceneObject::Create();
    EXPECT_FALSE(root || child) << "a slot that is used again must not revive old handles";
    EXPECT_GT(successor->InstanceId(), child.Id());
}

TEST_F(Lifecycle, ANewSceneKeepsOnlyWhatAskedToStay)
{
    WriteContent("Next.json", R"({"Witness": {}})");
    const Handle<SceneObject> plain = SceneObject::Create();
    const Handle<SceneObject> kept = SceneObject::Create();
    kept->KeepAcrossScenes();
    int notices = 0;
    Scene::Unloaded.Subscribe([&] { ++notices; });

    ASSERT_TRUE(Scene::Load("Next.json"));
    EXPECT_TRUE(!plain && kept && Scene::FindObject("Next"));
    EXPECT_EQ(notices, 1);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity)
{
    Transform* parent =
        Spawn(R"({"Active": false, "Transform": {"Position": [1, 0, 0], "Rotation": [0, 90, 0], "Scale": 2}})")
            ->GetTransform();
    Transform* child = Make<Witness>("C")->GetTransform();
    child->SetPosition({3, 0, 0});
    TakeCalls();

    child->SetParent(parent);
    EXPECT_THAT(TakeCalls(), ElementsAre("C disabled"));
    // The child is 2 away from the parent along the world's x. The parent's scale of 2 makes that
    // 1, and its turn of 90 degrees about y makes it the parent's z.
    EXPECT_LT(Distance(child->LocalPosition(), Vector3(0, 0, 1)), 1e-5f);
    parent->Translate(Up, eSpace::World);
    EXPECT_LT(Distance(child->Position(), Vector3(3, 1, 0)), 1e-5f);
    EXPECT_LT(Distance(child->WorldScale(), One), 1e-5f);

    parent->SetParent(child);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST_F(Lifecycle, OddClocksNeitherStallNorStep)
{
    // A step or scale of zero gives no steps. A step of 1e-9 s would need a hundred million, so
    // the cap on steps per frame ends it. The hour is cut to Time::LongestFrame, 0.2 s by the
    // numbers of the next test: 0.2 / 0.03 = 6.67, so 6 whole steps.
    const struct
    {
        float FixedStep, Scale, Frame;
        long Steps;
    } cases[] = {{0.0f, 1.0f, 0.1f, 0},
                 {0.02f, 0.0f, 0.1f, 0},
                 {1e-9f, 1.0f, 0.1f, Time::MostFixedStepsPerFrame},
                 {0.03f, 1.0f, 3600.0f, 6}};
    for (const auto& each : cases)
    {
        Restart();
        Make<TickingWitness>("T");
        Time::SetFixedStep(each.FixedStep);
        Time::SetScale(each.Scale);
        Step(1, each.Frame);
        EXPECT_EQ(std::ranges::count(TakeCalls(), "T fixed"), each.Steps) << each.FixedStep;
    }
}

TEST_F(Lifecycle, ALongFrameIsCutShortForGameTimeAndNotForRealTime)
{
    // The cut comes before the scale: 3 s become 0.2 s, and half of that is 0.1 s. Scaling first
    // would give 1.5 s, then 0.2 s.
    const struct
    {
        float Frame, Scale, Real, Game;
    } cases[] = {{0.1f, 1.0f, 0.1f, 0.1f}, {3.0f, 1.0f, 3.0f, Time::LongestFrame}, {3.0f, 0.5f, 3.0f, 0.1f}};
    for (const auto& each : cases)
    {
        Restart();
        Time::SetScale(each.Scale);
        Step(1, each.Frame);
        EXPECT_EQ(std::pair(Time::UnscaledDelta(), Time::Delta()), std::pair(each.Real, each.Game)) << each.Frame;
        EXPECT_EQ(std::pair(Time::UnscaledNow(), Time::Now()), std::pair(each.Real, each.Game)) << each.Frame;
    }
}

TEST_F(Lifecycle, NothingOutlivesAWorld)
{
    // Static, so it outlives every round; the subscription made below must go with its world.
    static StaticEvent<> event;
    const int receivers = EventCensus::s_Receivers;
    for (int round = 0; round < 50; ++round)
    {
        ASSERT_TRUE(Scene::Roots().empty() && s_Calls->empty() && event.IsEmpty());
        ASSERT_EQ(std::tuple(Time::Frame(), Time::Scale(), Routines::Count(), EventCensus::s_Receivers),
                  std::tuple(0, 1.0f, 0, receivers));

        const Handle<Witness> witness = Make<Witness>();
        const Handle<Asset> asset = Resources::Create<Asset>();
        witness->CallLater(100.0f, [] { FAIL(); });
        event.Subscribe([] {});
        Time::SetScale(0.5f);
        Step(2);
        Restart();
        ASSERT_FALSE(witness || asset);
    }
}

TEST_F(Lifecycle, DestroyingASubtreeInAWarmWorldAllocatesNothing)
{
    class Part : public Component
    {
    };
    const auto doom = [] {
        SceneObject* object = SceneObject::Create();
        SceneObject::Create("Child", object->GetTransform())->AddComponent<Part>();
        Destroy(object);
    };
    doom();
    Step();

    // The first round lets storage grow. This one makes its objects before the count is read, so
    // only their destruction is measured.
    doom();
    const uint64_t allocations = AllocationCount();
    Step();
    EXPECT_EQ(AllocationCount(), allocations);
}

TEST_F(Lifecycle, IdleObjectsCostNothingPerFrame)
{
    Transform* root = SceneObject::Create()->GetTransform();
    // Witness overrides no per-frame hook, so once their first frame has passed these should add
    // no work.
    for (int i = 0; i < 10'000; ++i)
        SceneObject::Create("Idle", root)->AddComponent<Witness>();
    Step(2);

    // The best of many frames, so that a busy machine doesn't decide.
    std::chrono::duration<double, std::milli> best(1e9);
    const uint64_t allocations = AllocationCount();
    for (int i = 0; i < 200; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        Step();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_LT(best.count(), 0.02);
    RecordProperty("frame_ms", fmt::format("{}", best.count()));
}

/*
 * Covers the small helper types: optional values, text and unique ids, timers, delayed destruction
 * and the copy pool. Loaded feeds JSON through a type's codec, as authored data would arrive,
 * while the timers are ticked by hand and the delayed objects wait for world time.
 */
#include "engine/core/Allocations.h"
#include "engine/scene/assets/ContentFile.h"
#include "framework/helpers/Enabler.h"
#include "framework/helpers/Timer.h"
#include "framework/helpers/UniqueID.h"
#include "framework/pools/CopyPool.h"
#include "framework/utils/AssemblyUtils.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace
{
using namespace Ravix::Game::Helpers;
using HelpersTest = WorldTest;

template <class T>
T Loaded(std::string_view i_Json)
{
    // T needs a default constructor, and the text must be valid JSON because the parse result is
    // dereferenced unchecked.
    T value;
    ContentFile file("test.json");
    Codec<T>::Load(value, DataReader(*Json::Parse(i_Json), file));
    return value;
}

TEST_F(HelpersTest, AnEnablerIsOnOnlyWhenToldSo)
{
    EXPECT_FALSE(EnablerFloat(2).IsEnabled());
    // A value without its switch stays off, but the brief form, a bare number, switches it on.
    EXPECT_FALSE(Loaded<EnablerFloat>(R"({"m_Value": 2})").IsEnabled());
    const auto brief = Loaded<EnablerFloat>("2");
    EXPECT_TRUE(brief.IsEnabled());
    EXPECT_EQ(brief.Value(), 2);
}

TEST_F(HelpersTest, AnIdIsTidiedWhenSavedExceptDuringAReload)
{
    const auto id = Loaded<IdString>(R"("left hand")");
    EXPECT_EQ(id, IdString("left hand"));
    EXPECT_NE(id, IdString::EMPTY);

    IdString copy;
    // Between the two reload calls a copy keeps its text as it is. The second call must follow, or
    // the later copy would keep its space instead of getting the hyphen.
    Ravix::Utils::AssemblyUtils::OnBeforeAssemblyReload();
    DeepCopy(copy, id);
    EXPECT_EQ(copy.String(), "left hand");
    Ravix::Utils::AssemblyUtils::OnAfterAssemblyReload();
    DeepCopy(copy, id);
    EXPECT_EQ(copy, IdString("left-hand"));
}

TEST_F(HelpersTest, AUniqueIdWithoutATextIsAFreshGuid)
{
    // The pattern is that of a random version 4 GUID: the third group starts with 4 and the fourth
    // with 8, 9, a or b.
    EXPECT_THAT(UniqueID().ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(UniqueID().Get(), UniqueID().Get());
    EXPECT_EQ(Loaded<UniqueID>(R"("fist")").Get(), UniqueID("fist").Get());
}

TEST_F(HelpersTest, TimersRaiseTheirEventsOnce)
{
    std::string heard;
    CountdownTimer countdown(1);
    countdown.OnTimerStart.Subscribe([&] { heard += "start "; });
    countdown.OnTimerStop.Subscribe([&] { heard += "stop"; });
    countdown.Start();
    countdown.Tick(0.5f);
    // Starting again while running refills the countdown but raises no second start event. From 1,
    // two ticks of 0.6 lead to -0.2 and stop it, so the third tick changes nothing.
    countdown.Start();
    for (int tick = 0; tick < 3; ++tick)
        countdown.Tick(0.6f);
    EXPECT_EQ(heard, "start stop");
    EXPECT_NEAR(countdown.GetTime(), -0.2f, 1e-6f);

    StopwatchTimer stopwatch;
    stopwatch.Start();
    stopwatch.Tick(2);
    stopwatch.Pause();
    stopwatch.Tick(2);
    EXPECT_EQ(stopwatch.GetTime(), 2);
    EXPECT_EQ(stopwatch.Progress(), 0);
}

TEST_F(HelpersTest, OnlyAnUnpooledObjectWithADelayIsDestroyed)
{
    const Handle<SceneObject> doomed = Spawn(R"({"DestroyObjectWithDelay": {"m_Delay": 1}})");
    // Marked for a pool, this object outlives its delay. The plain one below has no delay set and
    // stays as well.
    const Handle<SceneObject> pooled = Spawn(R"({"DestroyObjectWithDelay": {"m_Delay": 1, "m_ToPool": true}})");
    const Handle<SceneObject> plain = Spawn(R"({"DestroyObjectWithDelay": {}})");
    RunFor(0.9f);
    EXPECT_TRUE(doomed);
    RunFor(0.2f);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(pooled && plain);
}
TEST_F(HelpersTest, CopiesGivenBackToTheirPoolAllocateNothing)
{
    SceneObject* shape = Spawn("{}");
    Transform* holder = Spawn("{}")->GetTransform();
    Transform* user = Spawn("{}")->GetTransform();
    RavixSDK::CopyPool pool(shape, holder, 0);
    std::vector<SceneObject*> out;
    for (int i = 0; i < 5; ++i)
        out.push_back(pool.Get(Zero, Identity, user));

    // Counted once all five copies are out, so any room their return needs must have been reserved
    // by then. Releasing also moves them from the user back under the holder.
    const uint64_t before = AllocationCount();
    for (SceneObject* copy : out)
        pool.Release(copy);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(holder->GetSceneObject()->Children().size(), 5u);
}
}

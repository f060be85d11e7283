/*
 * Checks how many particles a system emits, when its object goes away, and what emitting must
 * leave untouched. Each test spawns a system from a fragment of JSON settings, advances the world
 * by steps or seconds, and looks at the live particles. Long lifetimes keep particles from dying
 * where the total emitted is what counts.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "engine/core/Allocations.h"

#include "support/WorldTest.h"

namespace
{
class ParticleSystemTest : public WorldTest
{
protected:
    ParticleSystem* SpawnSystem(std::string_view i_Settings)
    {
        return Spawn(fmt::format(R"({{"ParticleSystem": {{"m_Settings": {{{}}}}}}})", i_Settings))
            ->GetComponent<ParticleSystem>();
    }
};
}

TEST_F(ParticleSystemTest, EmitsItsBurstsAndItsRateAtAnyFrameRate)
{
    // After 2.5 seconds a loop of 0.9 has begun at 0, 0.9 and 1.8, so it has burst 3 * 5 = 15. A
    // rate of 10.5 gives 10 and not 26, because emission ends with the run and a part of a
    // particle isn't emitted.
    const std::pair<std::string, int> cases[] = {
        {R"("Bursts": [{"Count": 5}, {"Time": 0.5, "Count": 2}])", 7},
        {R"("Rate": 10.5)", 10},
        {R"("Bursts": [{"Count": 5}], "IsLooping": true, "Duration": 0.9)", 15},
        {R"("Bursts": [{"Count": 500}], "MaxParticles": 20)", 20},
        {R"("Bursts": [{"Count": -5}], "Rate": -3, "Duration": 0)", 0}};
    for (const float frameTime : {FrameTime, 0.125f})
        for (const auto& [settings, count] : cases)
        {
            const ParticleSystem* system = SpawnSystem(settings + R"(, "Lifetime": 100)");
            RunFor(2.5f, frameTime);
            EXPECT_EQ(std::ssize(system->Particles()), count) << settings;
        }
}

TEST_F(ParticleSystemTest, ABurstShowsOnceDuringAPauseAndFliesAfterIt)
{
    Time::SetScale(0.0f);
    const ParticleSystem* system = SpawnSystem(
        R"("Bursts": [{"Count": 3}], "Shape": {"Kind": "Cone", "Angle": 0}, "Speed": 5, "Gravity": 10, "Lifetime": 2)");
    Step(5);
    // Three, not fifteen: five paused steps mustn't repeat the burst.
    ASSERT_EQ(system->Particles().size(), 3u);
    EXPECT_EQ(system->Particles()[0].Position, Zero);

    Time::SetScale(1.0f);
    RunFor(0.5f);
    // Speed 5 against gravity 10 for half a second: 5 * 0.5 - 0.5 * 10 * 0.25 = 1.25.
    EXPECT_LT(Distance(system->Particles()[0].Position, Up * 1.25f), 0.06f);
}

TEST_F(ParticleSystemTest, AnEffectGoesOnlyWhenItsChildrenHaveFinished)
{
    const Handle<SceneObject> effect = Spawn(R"({
        "ParticleSystem": {"m_DestroyWhenDone": true, "m_Settings": {"Duration": 0.1}},
        "Children": [{"ParticleSystem": {"m_Settings": {"Duration": 0.1, "Bursts": [{}], "Lifetime": 1}}}]})");
    RunFor(0.9f);
    EXPECT_TRUE(effect);
    RunFor(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone)
{
    // A copy taken beforehand, which would fall out of step if emitting drew from the shared
    // stream.
    RandomStream untouched = Random::Stream();
    SpawnSystem(R"("Rate": 100, "Speed": [1, 5])");
    Step(10);
    EXPECT_EQ(Random::Stream().NextBits(), untouched.NextBits());
}

TEST_F(ParticleSystemTest, ARunThatHasStartedEmitsWithoutAllocating)
{
    const ParticleSystem* system =
        SpawnSystem(R"("Bursts": [{"Count": 5}, {"Time": 0.5, "Count": 7}], "Rate": 30, "Lifetime": 100)");
    // The first step may allocate; the later burst and the steady rate, 5 + 7 + 30 = 42 in total,
    // may not.
    Step(1);
    const auto before = AllocationCount();
    RunFor(1.5f);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(system->Particles().size(), 42u);
}

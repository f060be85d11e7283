/*
 * Holds duels to limits on how much of a fighter is hidden and how long a fight stays quiet. The
 * suite that runs per stage plays seeded fights in two styles at several screen shapes, merges
 * their figures and checks the sum; its test carries the DISABLED_ prefix, so GoogleTest skips it
 * unless told to run disabled tests. The other two tests pause the game and place the fighters or
 * deal the damage by hand, which gives the measuring classes situations with known answers.
 */
#include "devtools/measuring/FightPace.h"
#include "devtools/measuring/TargetOcclusion.h"
#include "devtools/playing/Duels.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "fighters/combat/Combat.h"
#include "framework/loop/GameManager.h"
#include "support/MatchTest.h"

namespace
{
using FightViewTest = MatchTest;

/// Seeded fights on every stage, played by a masher and by a skilled thumb at each shape of the screen, as a player
/// sees them: the target in view, and someone hurt every few seconds.
class DuelTest : public MatchTest, public testing::WithParamInterface<int>
{
protected:
    // The ceilings that `ravix-bench` holds its duels to.
    static constexpr float MostOccludedP95 = 0.25f;
    // The checks use less-than, so a figure that equals its ceiling already fails.
    static constexpr float MostHiddenShare = 0.02f;
    static constexpr float LongestFightP90 = 35.0f; ///< Real seconds.
    static constexpr float LongestQuiet = 10.0f;

    static constexpr int Level = 6;

    /// Plays the stage's fights of every way of playing and shape, and prints their figures.
    Duels Play(int i_Stage, int i_Seeds)
    {
        Duels all;
        for (const eFightStyle style : {eFightStyle::masher, eFightStyle::skilled})
            for (const Vector2Int& shape : Duels::Shapes())
            {
                // Starts empty for each style and shape, so that their figures can be printed
                // alone before they are merged.
                Duels some;
                // The seeds are the same for every style and shape of a stage, so that their
                // figures compare like with like. Stage 2 with 20 seeds uses 2001 to 2020; stages
                // share no seed while there are at most 1000 to each.
                for (int seed = 0; seed < i_Seeds; ++seed)
                    EXPECT_TRUE(some.Play(
                        {i_Stage, Level, static_cast<uint64_t>(i_Stage * 1000 + seed + 1), style, shape}, [&] {
                            // Moves the game on by one frame and answers false once anything in
                            // the test has failed, a mere EXPECT included.
                            Step();
                            return !HasFailure();
                        }));
                Print(fmt::format("{} {} {}x{}", Stages().GetStage(i_Stage)->Name, EnumName(style), shape.x, shape.y),
                      some);
                all.Add(some);
            }
        return all;
    }

    static void Print(const std::string& i_What, Duels& i_Duels)
    {
        std::cout << fmt::format(
            "{}: {} fights, duel_occluded_p95 {:.3f}, duel_hidden_share {:.3f}, fight_s_p50 {:.1f}, "
            "fight_s_p90 {:.1f}, quiet_s_max {:.1f}, unfinished {}\n",
            i_What, i_Duels.Fights(), i_Duels.OccludedPercentile(95), i_Duels.HiddenShare(),
            i_Duels.FightSecondsPercentile(50), i_Duels.FightSecondsPercentile(90), i_Duels.LongestQuiet(),
            i_Duels.Unfinished());
    }

    void ExpectWatchableAndLively(int i_Stage, int i_Seeds)
    {
        Duels duels = Play(i_Stage, i_Seeds);
        const std::string& name = Stages().GetStage(i_Stage)->Name;
        Print(name, duels);
        // These judge all styles and shapes together, so a poor shape can be outweighed in the
        // percentiles; the lines that Play prints show it by itself.
        EXPECT_EQ(duels.Unfinished(), 0) << name;
        EXPECT_LT(duels.OccludedPercentile(95), MostOccludedP95) << name;
        EXPECT_LT(duels.HiddenShare(), MostHiddenShare) << name;
        EXPECT_LT(duels.FightSecondsPercentile(90), LongestFightP90) << name;
        EXPECT_LT(duels.LongestQuiet(), LongestQuiet) << name;
    }
};
}

TEST_P(DuelTest, DISABLED_OverTwentySeedsTheTargetStaysInViewAndSomeoneIsSoonHurt)
{
    // That makes 40 fights at each screen shape, 20 in either style.
    ExpectWatchableAndLively(GetParam(), 20);
}

// Range leaves out its end, so this covers stages 0 to 4. A further stage is played only once the
// end is raised.
INSTANTIATE_TEST_SUITE_P(EveryStage, DuelTest, testing::Range(0, 5));

TEST_F(FightViewTest, NeitherFighterHidesTheOtherWhereverTheyStandCloseTogetherAtTheFenceOrInACorner)
{
    constexpr float MostHidden = 0.1f; ///< Of either fighter's box on the screen.
    struct Case
    {
        const char* Where;
        Vector3 Player;
        Vector3 Target;
    };
    // The Dojo's fence runs 3.6 m to each side of its middle and 4.6 m ahead and behind it.
    const Case cases[] = {
        {"in the middle, the target beyond", {0, 0, 0}, {0, 0, 1.2f}},
        {"at the far fence, the target beyond", {0, 0, 3.3f}, {0, 0, 4.5f}},
        {"at the near fence, the target nearer", {0, 0, -3.3f}, {0, 0, -4.5f}},
        {"in a far corner", {2.7f, 0, 3.6f}, {3.4f, 0, 4.5f}},
        {"in a near corner", {-2.7f, 0, -3.6f}, {-3.4f, 0, -4.5f}},
        {"at a side fence", {-2.4f, 0, 1.0f}, {-3.5f, 0, 1.5f}},
    };
    StartMatch(Duel);
    // Keeps the fight from moving the fighters off the poses set below.
    RavixSDK::GameManager::Instance()->PauseGame();
    TargetOcclusion occlusion;
    for (const Vector2Int& size : Duels::Shapes())
    {
        Screen::SetSize(size);
        for (const Case& each : cases)
        {
            // Face to face, as they fight.
            Fighter(0)->GetTransform()->SetPose(each.Player, LookRotation(each.Target - each.Player, Up));
            Fighter(1)->GetTransform()->SetPose(each.Target, LookRotation(each.Player - each.Target, Up));
            // The camera eases towards its place, so without this wait the measures would be taken
            // from the view of the case before.
            RunFor(2);
            // The body in front comes first and the one it may hide second; the next line swaps
            // them to ask the same about the player.
            const std::optional<float> target = occlusion.Measure(*Camera::Main(), *Fighter(0), *Fighter(1));
            const std::optional<float> player = occlusion.Measure(*Camera::Main(), *Fighter(1), *Fighter(0));
            // Asks whether there are figures at all, so a share of 0 passes. It has to be an
            // ASSERT, since the lines below dereference both.
            ASSERT_TRUE(target && player) << each.Where;
            EXPECT_LT(*target, MostHidden) << each.Where << " at " << size.x << "x" << size.y;
            EXPECT_LT(*player, MostHidden) << each.Where << " at " << size.x << "x" << size.y;
        }
    }
}

TEST_F(FightViewTest, AQuietStretchLastsUntilSomeFighterHasLostATenthOfItsHealthWithinIt)
{
    // Hits are listed by rising time, because the loop below only ever moves forward through them.
    struct Hit
    {
        float Second;
        size_t Fighter;
        float Share; ///< Of its most health.
    };
    struct Case
    {
        const char* What;
        std::vector<Hit> Hits;
        float LongestQuiet; ///< Seconds, of a fight of six.
    };
    // Any stretch counts, wherever it begins. In the third case the one from second 1 to second 6
    // holds only the 0.06 hit, which makes 5 seconds, although both hits together pass a tenth at
    // second 3. In the last case neither fighter loses a tenth, so the whole fight is quiet.
    const Case cases[] = {
        {"no hit", {}, 6.0f},
        {"one big hit", {{2, 1, 0.2f}}, 4.0f},
        {"two small hits that make a tenth only together", {{1, 1, 0.05f}, {3, 1, 0.06f}}, 5.0f},
        {"small hits shared between the fighters", {{2, 0, 0.06f}, {4, 1, 0.06f}}, 6.0f},
    };
    StartMatch(Duel);
    RavixSDK::GameManager::Instance()->PauseGame();
    for (const Case& each : cases)
    {
        // Full health again, so that no damage carries over from the case before.
        for (size_t fighter : {0u, 1u})
            Fighter(fighter)->GetCombat()->GetHealth().SetCurrentHealth(
                Fighter(fighter)->GetCombat()->GetHealth().MaxHealth());
        FightPace pace;
        // Records the full health as the starting point, before any hit.
        pace.Sample();
        const float start = Time::UnscaledNow();
        // The half frame absorbs rounding in the summed frame times, so the loop ends at the frame
        // nearest to 6 seconds and not one later. The hits below are timed in the same way.
        for (size_t next = 0; Time::UnscaledNow() - start < 6.0f - FrameTime / 2;)
        {
            Step();
            for (; next < each.Hits.size() && Time::UnscaledNow() - start >= each.Hits[next].Second - FrameTime / 2;
                 ++next)
            {
                auto& health = Fighter(each.Hits[next].Fighter)->GetCombat()->GetHealth();
                health.Damage(health.MaxHealth() * each.Hits[next].Share);
            }
            // Sampled after the damage, so that a loss counts in the frame that deals it.
            pace.Sample();
        }
        EXPECT_NEAR(pace.Seconds(), 6.0f, 0.01f) << each.What;
        EXPECT_NEAR(pace.LongestQuiet(), each.LongestQuiet, 0.02f) << each.What;
    }
}

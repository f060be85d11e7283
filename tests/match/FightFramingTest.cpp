#include "devtools/measuring/TargetOcclusion.h"
#include "devtools/playing/FightBot.h"
#include "engine/core/math/Random.h"
#include "fighters/combat/Combat.h"
#include "support/MatchTest.h"

using namespace Ravix::Game;
using Characters::TCharacter;
using Managers::CharacterManager;

namespace
{
/// Seeded fights on every stage, played by a skilled thumb, as a player sees them.
class FightFramingTest : public MatchTest
{
protected:
    static constexpr float LongestFight = 20.0f; ///< Seconds; long enough for every kind of exchange.

    FightFramingTest() { SetLevel(6); }

    static int StageCount() { return static_cast<int>(Stages().GetStages().size()); }

    /// Over so many fights on the stage, of each frame in which the player has someone to fight.
    TargetOcclusion Occlusion(int i_Stage, int i_Fights)
    {
        TargetOcclusion occlusion;
        for (int fight = 0; fight < i_Fights; ++fight)
        {
            // Every other frame is plenty, as the camera eases.
            PlayFight(i_Stage, i_Stage * 1000 + fight, [&] {
                if (Time::Frame() % 2 == 0)
                    occlusion.Sample();
            });
            EndFight();
        }
        return occlusion;
    }

    /// Until it is decided, calling the watcher after each frame.
    void PlayFight(int i_Stage, int i_Seed, FunctionRef<void()> i_Watch)
    {
        Random::Seed(static_cast<uint64_t>(i_Seed));
        StartMatch(i_Stage);
        FightBot bot(eFightStyle::skilled);
        const float end = Time::UnscaledNow() + LongestFight;
        EXPECT_TRUE(RunUntil(
            [&] {
                i_Watch();
                const bool isOver = CharacterManager::Instance()->IsDecided() || Time::UnscaledNow() >= end;
                if (!isOver)
                    bot.Act();
                return isOver;
            },
            LongestFight + 1.0f));
        bot.LiftThumbs();
    }

    void EndFight()
    {
        RavixSDK::GameManager::Instance()->ResetGame();
        Step(2);
    }

    void ExpectLittleHidden(int i_Fights)
    {
        for (int stage = 0; stage < StageCount(); ++stage)
        {
            TargetOcclusion occlusion = Occlusion(stage, i_Fights);
            const std::string& name = Stages().GetStage(stage)->Name;
            ASSERT_GT(occlusion.Shares().size(), static_cast<size_t>(i_Fights) * 200) << name;
            EXPECT_LT(occlusion.Percentile(50), 0.10f) << name;
            EXPECT_LT(occlusion.Percentile(95), 0.35f) << name;
            std::cout << fmt::format("{}: occluded_p50 {:.3f}, occluded_p95 {:.3f} over {} frames\n", name,
                                     occlusion.Percentile(50), occlusion.Percentile(95), occlusion.Shares().size());
        }
    }
};
}

TEST_F(FightFramingTest, ThePlayerHidesLittleOfItsTargetOnEveryStage)
{
    ExpectLittleHidden(2);
}

TEST_F(FightFramingTest, DISABLED_OverTwentyFightsOnEveryStageThePlayerHidesLittleOfItsTarget)
{
    ExpectLittleHidden(20);
}

#include "devtools/measuring/BodyOverlap.h"
#include "devtools/measuring/TargetOcclusion.h"
#include "devtools/playing/FightBot.h"
#include "engine/core/math/Random.h"
#include "fighters/combat/Combat.h"
#include "fighters/states/TCharacterStateMachine.h"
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
    // Seconds.
    static constexpr float LongestFight = 20.0f; ///< Long enough for every kind of exchange.
    static constexpr float LongestWinningFight = 60.0f;

    struct Winners
    {
        int Count = 0;
        int InsideABody = 0;
        float MostShared = 0.0f; ///< Cubic metres of the worst winner's body inside another.
    };

    FightFramingTest() { SetLevel(6); }

    static int StageCount() { return static_cast<int>(Stages().GetStages().size()); }

    /// Over so many fights on the stage, of each frame in which the player has someone to fight.
    TargetOcclusion Occlusion(int i_Stage, int i_Fights)
    {
        TargetOcclusion occlusion;
        for (int fight = 0; fight < i_Fights; ++fight)
        {
            // Every other frame is plenty, as the camera eases.
            PlayFight(i_Stage, i_Stage * 1000 + fight, LongestFight, [&] {
                if (Time::Frame() % 2 == 0)
                    occlusion.Sample();
            });
            EndFight();
        }
        return occlusion;
    }

    /// Plays seeded fights until the player has won so many, and watches each winner from the moment that its
    /// celebration shows until the victory screen has settled.
    Winners WatchWinners(int i_Stage, int i_Wins)
    {
        constexpr int FramesBeforeThePose = 30; ///< While the last blow lands and the celebration blends in.
        constexpr int FramesOfThePose = 150;
        constexpr float OpponentsHealth = 0.2f; ///< Of their most, so that a fight is soon won, by a take-down as ever.
        Winners winners;
        BodyOverlap overlap;
        for (int seed = i_Stage * 1000; winners.Count < i_Wins && seed < i_Stage * 1000 + 3 * i_Wins; ++seed)
        {
            PlayFight(
                i_Stage, seed, LongestWinningFight, [] {}, OpponentsHealth);
            const TCharacter* winner = Fighter(0);
            if (CharacterManager::Instance()->IsDecided() && winner && winner->IsAlive())
            {
                ++winners.Count;
                Step(FramesBeforeThePose);
                float shared = 0.0f;
                for (int frame = 0; frame < FramesOfThePose; frame += 2, Step(2))
                    for (const TCharacter* other : CharacterManager::Instance()->AllCharacters())
                        if (other && other != winner && !winner->StateMachine()->GetStrike())
                            shared = std::max(shared, overlap.Volume(*winner, *other));
                winners.InsideABody += shared > 0.0f ? 1 : 0;
                winners.MostShared = std::max(winners.MostShared, shared);
            }
            EndFight();
        }
        return winners;
    }

    /// Until it is decided or the time is up, calling the watcher after each frame.
    void PlayFight(int i_Stage, int i_Seed, float i_Seconds, FunctionRef<void()> i_Watch,
                   float i_OpponentsHealth = 1.0f)
    {
        Random::Seed(static_cast<uint64_t>(i_Seed));
        StartMatch(i_Stage);
        for (const TCharacter* fighter : CharacterManager::Instance()->AllCharacters())
            if (auto& health = fighter->GetCombat()->GetHealth(); !fighter->IsPlayer())
                health.SetCurrentHealth(health.MaxHealth() * i_OpponentsHealth);
        FightBot bot(eFightStyle::skilled);
        const float end = Time::UnscaledNow() + i_Seconds;
        EXPECT_TRUE(RunUntil(
            [&] {
                i_Watch();
                const bool isOver = CharacterManager::Instance()->IsDecided() || Time::UnscaledNow() >= end;
                if (!isOver)
                    bot.Act();
                return isOver;
            },
            i_Seconds + 1.0f));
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

    void ExpectWinnersClear(int i_Wins)
    {
        for (int stage = 0; stage < StageCount(); ++stage)
        {
            const Winners winners = WatchWinners(stage, i_Wins);
            const std::string& name = Stages().GetStage(stage)->Name;
            EXPECT_EQ(winners.Count, i_Wins) << name;
            EXPECT_EQ(winners.InsideABody, 0) << name << ": the worst shares " << winners.MostShared << " m3";
            std::cout << fmt::format("{}: {} wins, {} inside a body\n", name, winners.Count, winners.InsideABody);
        }
    }
};
}

TEST_F(FightFramingTest, ThePlayerHidesLittleOfItsTargetOnEveryStage)
{
    ExpectLittleHidden(2);
}

TEST_F(FightFramingTest, TheWinnerCelebratesClearOfEveryBodyOnEveryStage)
{
    ExpectWinnersClear(4);
}

TEST_F(FightFramingTest, DISABLED_OverTwentyFightsOnEveryStageThePlayerHidesLittleOfItsTarget)
{
    ExpectLittleHidden(20);
}

TEST_F(FightFramingTest, DISABLED_AHundredWinnersOnEveryStageCelebrateClearOfEveryBody)
{
    ExpectWinnersClear(100);
}

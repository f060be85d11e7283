#include "devtools/measuring/BodyOnScreen.h"
#include "devtools/measuring/BodyOverlap.h"
#include "devtools/measuring/TargetOcclusion.h"
#include "devtools/playing/FightBot.h"
#include "engine/core/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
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

    /// Portrait screens from the narrowest to the widest that the layout holds.
    struct Shape
    {
        const char* Name;
        Vector2Int Size;
    };
    static constexpr Shape Shapes[] = {{"9:21", {1080, 2520}}, {"9:16", {1080, 1920}}, {"3:4", {1080, 1440}}};

    struct Winners
    {
        int Count = 0;
        int InsideABody = 0;
        float MostShared = 0.0f; ///< Cubic metres of the worst winner's body inside another.
        std::string MostSharedAt;
        int OutOfBand = 0;
        /// Of the screen's height, the most that a winner's body left the free band by; below 0, the least room left.
        float FurthestOut = -1.0f;
        std::string WorstFrame;
        int Covered = 0;
        float MostCovered = 0.0f; ///< The largest share of a winner's box that a body before it hides.
    };

    /// Where the open screens leave the picture free, in shares of the screen's height from its bottom: above the
    /// results, and below the coins.
    static Vector2 FreeBand(bool i_AreResultsOpen)
    {
        const auto extent = [](std::string_view i_Path, auto i_Edge, float i_From) {
            float edge = i_From;
            if (const SceneObject* panel = UiProbe::Find(i_Path))
                for (const Graphic* graphic : panel->GetComponentsInChildren<Graphic>())
                    if (const RectTransform* rect = RectTransform::Of(*graphic))
                        edge = i_Edge(edge, rect->ScreenRect());
            return edge / Screen::Size().y;
        };
        const float top = extent(
            "Top Coins", [](float i_Edge, const Rect& i_Rect) { return std::min(i_Edge, i_Rect.y); }, Screen::Size().y);
        const float bottom =
            i_AreResultsOpen
                ? extent(
                      "Screen_LevelCompleted/Canvas Group",
                      [](float i_Edge, const Rect& i_Rect) { return std::max(i_Edge, i_Rect.YMax()); }, 0.0f)
                : 0.0f;
        return {bottom, top};
    }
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

    /// Plays seeded fights until the player has won so many, and watches each winner in every frame from the one
    /// that decides the fight, through the celebration's jumps and the results' opening, until a whole round of the
    /// longest celebration has played under the settled results.
    Winners WatchWinners(int i_Stage, int i_Wins, const Shape& i_Shape)
    {
        constexpr int FramesBeforeThePose = 30; ///< While the last blow lands and the celebration blends in.
        constexpr int FramesWatched = 330;
        constexpr float OpponentsHealth = 0.2f; ///< Of their most, so that a fight is soon won, by a take-down as ever.
        Screen::SetSize(i_Shape.Size);
        Winners winners;
        BodyOverlap overlap;
        BodyOnScreen onScreen;
        TargetOcclusion cover;
        struct Seen
        {
            Rect Box;
            bool AreResultsOpen = false;
        };
        std::vector<Seen> seen;
        for (int seed = i_Stage * 1000; winners.Count < i_Wins && seed < i_Stage * 1000 + 3 * i_Wins; ++seed)
        {
            PlayFight(
                i_Stage, seed, LongestWinningFight, [] {}, OpponentsHealth);
            const TCharacter* winner = Fighter(0);
            if (CharacterManager::Instance()->IsDecided() && winner && winner->IsAlive())
            {
                ++winners.Count;
                float shared = 0.0f;
                int sharedAt = 0;
                float covered = 0.0f;
                seen.clear();
                for (int frame = 0; frame < FramesWatched; ++frame, Step())
                {
                    const Camera* camera = Camera::Main();
                    if (!camera)
                        break;
                    seen.push_back({onScreen.Box(*camera, *winner).value_or(Rect{}), IsOpen("Screen_LevelCompleted")});
                    for (const TCharacter* other : CharacterManager::Instance()->AllCharacters())
                        if (other && other != winner && frame >= FramesBeforeThePose)
                        {
                            if (frame % 2 == 0 && !winner->StateMachine()->GetStrike())
                                if (const float volume = overlap.Volume(*winner, *other); volume > shared)
                                    std::tie(shared, sharedAt) = std::tuple(volume, frame);
                            covered = std::max(covered, cover.Measure(*camera, *other, *winner).value_or(0.0f));
                        }
                }
                // Against the results as they have settled, since their opening overshoots.
                const std::array bands{FreeBand(false), FreeBand(true)};
                float out = -1.0f;
                int worst = 0;
                for (int frame = 0; frame < static_cast<int>(seen.size()); ++frame)
                {
                    const Rect& box = seen[frame].Box;
                    const Vector2& band = bands[seen[frame].AreResultsOpen ? 1 : 0];
                    const float beyond = box.IsEmpty() ? 1.0f
                                                       : std::max({band.x - box.y, box.YMax() - band.y,
                                                                   -box.x / Aspect(), (box.XMax() - 1.0f) / Aspect()});
                    if (beyond > out)
                        std::tie(out, worst) = std::tuple(beyond, frame);
                }
                winners.InsideABody += shared > 0.0f ? 1 : 0;
                if (shared > winners.MostShared)
                    winners.MostSharedAt = fmt::format("seed {} frame {}", seed, sharedAt);
                winners.MostShared = std::max(winners.MostShared, shared);
                winners.OutOfBand += out > 0.0f ? 1 : 0;
                if (out > winners.FurthestOut && out > 0.0f)
                {
                    const Rect& box = seen[worst].Box;
                    const Vector2& band = bands[seen[worst].AreResultsOpen ? 1 : 0];
                    winners.WorstFrame = fmt::format("seed {} frame {}: body {:.3f}..{:.3f} across {:.3f}..{:.3f}, "
                                                     "band {:.3f}..{:.3f}",
                                                     seed, worst, box.y, box.YMax(), box.x, box.XMax(), band.x, band.y);
                }
                winners.FurthestOut = std::max(winners.FurthestOut, out);
                winners.Covered += covered > MostCoverOfTheWinner ? 1 : 0;
                winners.MostCovered = std::max(winners.MostCovered, covered);
            }
            EndFight();
        }
        return winners;
    }

    static constexpr float MostCoverOfTheWinner = 0.05f; ///< Of its box, by a body before it, as a tumbling arm.

    static float Aspect() { return Screen::Size().y / Screen::Size().x; }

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

    /// On every stage at every shape, or on the one pair of them that `i_Only` counts to, shape by shape.
    void ExpectWinnersWholeAndClear(int i_Wins, std::optional<int> i_Only = {})
    {
        if (i_Only && *i_Only >= static_cast<int>(std::size(Shapes)) * StageCount())
            GTEST_SKIP() << "there are fewer stages";
        for (const Shape& shape : Shapes)
            for (int stage = 0; stage < StageCount(); ++stage)
            {
                if (i_Only && *i_Only != static_cast<int>(&shape - Shapes) * StageCount() + stage)
                    continue;
                const Winners winners = WatchWinners(stage, i_Wins, shape);
                const std::string name = fmt::format("{} at {}", Stages().GetStage(stage)->Name, shape.Name);
                EXPECT_EQ(winners.Count, i_Wins) << name;
                EXPECT_EQ(winners.InsideABody, 0)
                    << name << ": the worst shares " << winners.MostShared << " m3, " << winners.MostSharedAt;
                EXPECT_EQ(winners.OutOfBand, 0)
                    << name << ": the worst leaves it by " << winners.FurthestOut << ", " << winners.WorstFrame;
                EXPECT_EQ(winners.Covered, 0) << name << ": the worst is covered " << winners.MostCovered;
                std::cout << fmt::format("{}: {} wins, {} inside a body, {} out of the free band (by {:.3f} at "
                                         "worst, below 0 the least room), {} covered (at most {:.3f})\n",
                                         name, winners.Count, winners.InsideABody, winners.OutOfBand,
                                         winners.FurthestOut, winners.Covered, winners.MostCovered);
            }
    }
};
}

TEST_F(FightFramingTest, ThePlayerHidesLittleOfItsTargetOnEveryStage)
{
    ExpectLittleHidden(2);
}

TEST_F(FightFramingTest, TheWinnerCelebratesWholeInTheFreeBandAndClearOfEveryBodyOnEveryStageAtEveryShape)
{
    ExpectWinnersWholeAndClear(4);
}

TEST_F(FightFramingTest, DISABLED_OverTwentyFightsOnEveryStageThePlayerHidesLittleOfItsTarget)
{
    ExpectLittleHidden(20);
}

/// A stage at a shape to a process, so that they run side by side.
class HundredWinnersTest : public FightFramingTest, public testing::WithParamInterface<int>
{
};

TEST_P(HundredWinnersTest, DISABLED_CelebrateWholeInTheFreeBandAndClearOfEveryBody)
{
    ExpectWinnersWholeAndClear(100, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryStageAtEveryShape, HundredWinnersTest, testing::Range(0, 15));

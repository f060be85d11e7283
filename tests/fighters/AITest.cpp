/*
 * Sets computer-controlled fighters against walls, dummies, players and each other and checks what
 * they decide and how the fights end. A test opens a stage, seeds the random numbers where the
 * outcome hangs on them, spawns fighters and runs frames until a condition holds or a time limit
 * passes. What an AI wants is read from its logic state machine, what it is doing from its action
 * state machine. Changes to the difficulty are made after the stage is opened and before the
 * fighters are spawned.
 */
#include "engine/core/math/Random.h"
#include "engine/navigation/NavBakeFiles.h"
#include "engine/physics/CharacterController.h"
#include "fighters/ai/AILogicStateMachine.h"
#include "fighters/ai/StrikeNotification.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "fighters/settings/TutorialVariableEditor.h"
#include "support/FightTest.h"

namespace
{
using namespace Ravix::Game;
using namespace Ravix::Game::Entities::Characters::AIs;

constexpr const char* Stages[] = {"Dojo", "Rooftop", "Docks", "Market", "Temple"};

class AITest : public FightTest
{
protected:
    // A reference into the configuration itself, so a test that assigns to it changes what the
    // fighters play by.
    static Datas::AIDifficultyParameters& Difficulty()
    {
        return RavixSDK::GameConfig::Instance()->GamePlay.Ai->Difficulty;
    }

    static bool Wants(const TCharacter& i_AI, int i_Decision)
    {
        // Asks for the decision, not the action under way: a fighter may want to attack before any
        // strike has begun.
        return i_AI.GetComponentInChildren<TAILogicStateMachine>()->IsInState(i_Decision);
    }

    static bool Warns(TCharacter& i_AI) { return i_AI.RequestComponent<StrikeNotification>()->IsShown(); }
    static float Gap(const TCharacter& i_A, const TCharacter& i_B)
    {
        return Distance(PositionOf(i_A), PositionOf(i_B));
    }

    /// Each seed has a stage and a level of its own, and so its own loadouts.
    void Duel(int i_Seeds)
    {
        for (const float rate : {30.0f, 60.0f, 144.0f})
            for (int seed = 0; seed < i_Seeds; ++seed)
            {
                SCOPED_TRACE(fmt::format("seed {} at {} frames a second", seed, rate));
                // The levels run from 3 to 28: seed 1 gives 10, and seed 4 gives 3 + 28 % 26 = 5.
                // As 7 and 26 share no factor, a level recurs only after 26 seeds.
                OpenStage(fmt::format("stages/{}.json", Stages[seed % std::size(Stages)]), 3 + seed * 7 % 26);
                // Seeded before the fighters are spawned, so their own draws can be repeated as
                // well.
                Random::Seed(seed);
                const TCharacter& one = SpawnAI({0, 0, -2}, 0.0f);
                const TCharacter& other = SpawnAI({0, 0, 2});
                EXPECT_TRUE(RunUntil([&] { return one.IsDead() || other.IsDead(); }, 180.0f, 1.0f / rate));

                // Leaves the winner time to finish its move before its state and height are
                // checked.
                RunFor(4.0f, 1.0f / rate);
                // If both died, this picks a dead one and the next check fails, so a double
                // knockout doesn't pass as a win.
                const TCharacter& winner = one.IsDead() ? other : one;
                EXPECT_TRUE(winner.IsAlive());
                EXPECT_TRUE(Is(winner, Action::Move_State));
                for (const TCharacter* fighter : {&one, &other})
                    EXPECT_NEAR(PositionOf(*fighter).y, 0.0f, 0.05f);
                EXPECT_EQ(TakeErrors(), std::vector<std::string>());
            }
    }
};

TEST_F(AITest, ItWalksRoundAWallToItsTarget)
{
    // The floor reaches from -10 to 10, and the wall from x -4 to 10. The way round is therefore
    // on the left only, and the straight line between the two fighters is blocked.
    WriteContent("test/Yard.json", R"({"NavMeshSurface": {"Data": "test/Yard.nav.json"}, "BoxCollider": [
        {"Center": [0, -0.5, 0], "Size": [20, 1, 20]}, {"Center": [3, 1, 0], "Size": [14, 2, 1]}]})");
    ASSERT_EQ(BakeNavFiles("test/Yard.json"), 1);
    // The restart comes after the baking and before the stage is opened, so the world that loads
    // the stage starts with the baked file in place.
    Restart();
    OpenStage("test/Yard.json");
    const TCharacter& player = SpawnPlayer({0, 0, -4});
    const TCharacter& ai = SpawnAI({0, 0, 4});

    // The time limit is part of the check, as a long detour or a stop on the way would exceed it.
    ASSERT_TRUE(RunUntil([&] { return Wants(ai, LogicUtils::Attack_State); }, 4.5f));
    EXPECT_NEAR(Gap(ai, player), Difficulty().AttackDistance, 0.15f);
    EXPECT_LT(Angle(ai.MyTransform()->Forward(), PositionOf(player) - PositionOf(ai)), 10.0f);
}

TEST_F(AITest, NoCornerOfAStageIsOutOfItsReach)
{
    for (const char* stage : Stages)
        for (int degrees = 0; degrees < 360; degrees += 15)
        {
            OpenStage(fmt::format("stages/{}.json", stage));
            const TCharacter& cornered = SpawnDummy(Zero);
            // Eighty pushes of 0.25 make 20 units, enough to press the dummy against whatever
            // bounds the stage in that direction. The downward part keeps it on the ground.
            for (int push = 0; push < 80; ++push)
                cornered.GetComponent<CharacterController>()->Move(AngleAxis(degrees, Up) * Vector3(0, -0.1f, 0.25f));
            const TCharacter& ai = SpawnAI(Zero);
            // The AI starts from the middle, and only the decision to attack counts as having
            // reached the dummy.
            EXPECT_TRUE(RunUntil([&] { return Wants(ai, LogicUtils::Attack_State); }, 6.0f, 1.0f / 30.0f))
                << stage << " at " << degrees << " degrees";
        }
}

TEST_F(AITest, ABrawlEndsWithOneLeftStanding)
{
    for (int seed = 0; seed < 2; ++seed)
    {
        OpenStage(seed % 2 ? "stages/Market.json" : "stages/Temple.json", 25);
        Random::Seed(seed);
        std::vector<const TCharacter*> fighters;
        // Six fighters stand on a circle of radius 2.5, each turned by the same angle as its place
        // and so facing the centre.
        for (int degrees = 0; degrees < 360; degrees += 60)
            fighters.push_back(&SpawnAI(AngleAxis(degrees, Up) * Back * 2.5f, degrees));
        // Waits for exactly five deaths; if the last two fell in the same frame, the count would
        // skip to six and the wait would fail.
        EXPECT_TRUE(RunUntil([&] { return std::ranges::count_if(fighters, &TCharacter::IsDead) == 5; }, 300.0f))
            << seed;
        EXPECT_EQ(std::ranges::count_if(fighters, &TCharacter::IsAlive), 1) << seed;
    }
}

TEST_F(AITest, ItWarnsLongEnoughToReactBeforeItsFirstBlowLands)
{
    for (int seed = 0; seed < 12; ++seed)
    {
        SCOPED_TRACE(seed);
        // Covers the odd levels from 1 to 23, so the warning must be long enough on hard levels
        // too.
        OpenStage("stages/Dojo.json", 1 + seed * 2);
        Random::Seed(seed);
        Difficulty().SuperProbability = 0.0f;
        const TCharacter& player = SpawnPlayer({0, 0, -2});
        TCharacter& ai = SpawnAI({0, 0, 2});
        const float health = HealthOf(player);

        ASSERT_TRUE(RunUntil([&] { return Warns(ai); }));
        // The time from here to the first loss of health is the player's chance to react: more
        // than 0.4 seconds, but at most 1.5.
        const float warned = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return HealthOf(player) < health; }, 1.5f));
        EXPECT_GT(Time::Now() - warned, 0.4f);
        // The warning must also go away again, or it would say nothing about the next blow.
        EXPECT_TRUE(RunUntil([&] { return !Warns(ai); }, 1.0f));
    }
}

TEST_F(AITest, ARollTakesThePlayerThroughAStrikeUnhurt)
{
    // Both runs use the same seed and differ only in the roll. The run without it proves that this
    // strike does hurt, without which the unhurt roll would mean nothing.
    for (const bool rolls : {false, true})
    {
        OpenStage();
        Random::Seed(1);
        Difficulty().SuperProbability = 0.0f;
        const TCharacter& player = SpawnPlayer({0, 0, -2});
        const TCharacter& ai = SpawnAI({0, 0, 2});
        const float health = HealthOf(player);

        // The roll starts as the strike phase begins, so it has to protect during the blow and not
        // merely get away beforehand.
        ASSERT_TRUE(RunUntil([&] { return ai.StateMachine()->Phase() == eStrikePhase::Strike; }));
        if (rolls)
            Buttons(player).OnRoll();
        ASSERT_TRUE(RunUntil([&] { return ai.StateMachine()->Phase() != eStrikePhase::Strike; }));
        EXPECT_EQ(HealthOf(player) == health, rolls);
    }
}

TEST_F(AITest, ItDodgesAwayFromAStrikeAndThenComesBack)
{
    for (int seed = 0; seed < 8; ++seed)
    {
        SCOPED_TRACE(seed);
        OpenStage();
        Random::Seed(seed);
        // Makes the dodge certain, so the test is about its timing and direction.
        Difficulty().DodgeChance = 1.0f;
        const TCharacter& player = SpawnPlayer({0, 0, -2});
        const TCharacter& ai = SpawnAI({0, 0, 0.3f});
        const float health = HealthOf(ai);
        Step(3);

        Buttons(player).OnStrike();
        Step();
        ASSERT_TRUE(Is(player, Action::Strike_State));
        // The AI has to answer the strike itself, so it gets only a fifth of a second.
        ASSERT_TRUE(RunUntil([&] { return Is(ai, Action::Roll_State); }, 0.2f));
        const Vector3 start = PositionOf(ai);
        ASSERT_TRUE(RunUntil([&] { return !Is(ai, Action::Roll_State); }, 1.0f));
        EXPECT_EQ(HealthOf(ai), health);
        EXPECT_GT(Distance(PositionOf(ai), start), 1.5f);
        // The player strikes from behind the start, along Forward. Up to 100 degrees allows a roll
        // to the side but none back towards the player.
        EXPECT_LT(Angle(PositionOf(ai) - start, Forward), 100.0f);
        EXPECT_TRUE(RunUntil([&] { return Wants(ai, LogicUtils::Attack_State); }, 3.0f));
    }
}

TEST_F(AITest, WithItsLogicOffOnATutorialLevelItStaysIdle)
{
    OpenStage("stages/Dojo.json", 2);
    RavixSDK::GameConfig::Instance()->GamePlay.Tutorial->TutorialDifficulty.EnableLogic = false;
    SpawnPlayer({0, 0, -2});
    const TCharacter& ai = SpawnAI({0, 0, 2});
    RunFor(2.0f);
    EXPECT_TRUE(Wants(ai, LogicUtils::Idle_State));

    // The logic is still switched off in the tutorial settings, so only the change of level can
    // wake the AI. The level therefore has to be looked at while it runs, not just when it is
    // spawned.
    RavixSDK::StorageManager::Instance()->SetCurrentLevel(3);
    Step(2);
    EXPECT_TRUE(Wants(ai, LogicUtils::MoveToTarget_State));
}

TEST_F(AITest, ItTurnsFromADeadTargetToTheNextAndStandsStillOnceStunned)
{
    // The first dummy is at a distance of 3 and the second at 4, which settles whom the AI picks
    // to begin with.
    TCharacter& first = SpawnDummy({3, 0, 0});
    const TCharacter& second = SpawnDummy({-4, 0, 0});
    RunFor(1.1f);
    TCharacter& ai = SpawnAI(Zero);
    RunFor(0.2f);
    ASSERT_EQ(ai.GetCombat()->GetTargets().Primary(), first.GetSceneObject());

    first.Kill();
    RunFor(0.4f);
    EXPECT_EQ(ai.GetCombat()->GetTargets().Primary(), second.GetSceneObject());

    ai.Stun();
    const Matrix4 pose = ai.MyTransform()->LocalToWorld();
    // Puts the living target right in front of it: a fighter that wasn't stunned would turn or
    // strike.
    second.MyTransform()->SetPosition(PositionOf(ai) + Forward);
    RunFor(1.0f);
    // Columns 3 and 2 of the stored matrix are the position and the forward direction at the
    // moment of the stun.
    EXPECT_LT(Distance(PositionOf(ai), Vector3(pose[3])), 0.01f);
    EXPECT_LT(Angle(ai.MyTransform()->Forward(), Vector3(pose[2])), 0.1f);
}

TEST_F(AITest, ItLeavesAStunnedFellowBehindSomeoneInItsWayForTheNearerOne)
{
    // The fellow lies stunned beyond the one in the way, whose body the AI walks into and can't pass.
    for (const bool isPlayerStunned : {false, true})
    {
        OpenStage("stages/Dojo.json", 6);
        TCharacter& fellow = SpawnDummy({0, 0, 3.5f});
        RunFor(1.1f);
        TCharacter& ai = SpawnAI({0, 0, -2}, 0.0f);
        RunFor(0.3f);
        // Makes sure the AI has already settled on the fellow and is walking, so that a later
        // change is a real change of mind.
        ASSERT_EQ(ai.GetCombat()->GetTargets().Primary(), fellow.GetSceneObject());
        ASSERT_TRUE(Wants(ai, LogicUtils::MoveToTarget_State));

        fellow.Stun();
        // Both are placed relative to where the AI has got to by now, the player 1 unit ahead and
        // the fellow 2.4, so the player is on the straight path.
        TCharacter& player = SpawnPlayer(PositionOf(ai) + Forward * 1.0f, 180.0f);
        fellow.MyTransform()->SetPosition(PositionOf(ai) + Forward * 2.4f);
        // With both of them stunned, the nearer one must still win.
        if (isPlayerStunned)
            player.Stun();
        EXPECT_TRUE(RunUntil([&] { return ai.GetCombat()->GetTargets().Primary() == player.GetSceneObject(); }, 5.0f))
            << isPlayerStunned;
    }
}

TEST_F(AITest, ItFinishesOffAPlayerWhoDoesNothing)
{
    // One level of the tutorial's, one just after it and a late one, since an AI held back for
    // beginners must win in the end too.
    for (const int level : {1, 3, 25})
    {
        OpenStage("stages/Dojo.json", level);
        const TCharacter& player = SpawnPlayer({0, 0, -2});
        SpawnAI({0, 0, 2});
        EXPECT_TRUE(RunUntil([&] { return player.IsDead(); }, 120.0f)) << level;
    }
}

TEST_F(AITest, TwoFightToADeathAtAnyFrameRate)
{
    Duel(3);
}

/// Run with --gtest_also_run_disabled_tests.
TEST_F(AITest, DISABLED_TwoFightToADeathForAHundredSeeds)
{
    // At three frame rates each, this comes to 300 duels.
    Duel(100);
}
}

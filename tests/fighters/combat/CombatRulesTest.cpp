/*
 * Calls the single rules of a fight directly and compares their answers with tables of cases:
 * which combo node follows a press, how a guard answers a blow, which opponent is picked as
 * target, and what a moving hit box touches. Most cases set up a new duel, run time to reach the
 * moment that matters, and then ask the rule once. Strikes are not played out here.
 */
#include "fighters/combat/guard/Shield.h"
#include "fighters/combat/hitbox/HitBox.h"
#include "fighters/combat/targets/TargetUtils.h"
#include "support/DuelTest.h"

using namespace Ravix::Game;
using namespace Ravix::Game::Combats;
namespace TargetUtils = Targets::TargetUtils;

namespace
{
using CombatRules = DuelTest;

TEST_F(CombatRules, AComboTreeAnswersAPress)
{
    // The combo has four nodes: 0 and 1 are plain, 2 needs a pause of 0.5 s before the press, and
    // 3 is disabled. The take-down stands outside the list and is answered as 99.
    WriteContent("Tree.json", R"({"$type": "ComboTree",
        "m_TakeDown": {"m_Conditions": ["ConditionIsTargetCharacterStunned"]},
        "m_Combo": ["combat/strikes/Punch_ST_001.json", "combat/strikes/Punch_TD_001.json",
                    {"m_Strike": "combat/strikes/Punch_ST_001.json", "m_HasDelay": 0.5},
                    {"m_Strike": "combat/strikes/Punch_ST_001.json", "m_IsDisabled": true}]})");
    struct Case
    {
        int Previous;
        float Pause;
        bool IsStunned;
        int Next;
    };
    // A previous node of -1 means that no strike came before, and a next of -1 that the press
    // leads nowhere. After node 1 a pause of 0.3 s is too short for node 2, and 0.6 s is enough.
    // Node 2 leads nowhere because 3 is disabled, and nothing follows a take-down. A stunned
    // opponent turns the press into 99, except in the last row, where the delayed node goes first.
    for (const Case& each : {Case{-1, 0.1f, false, 0},
                             {1, 0.3f, false, -1},
                             {1, 0.6f, false, 2},
                             {2, 0.6f, false, -1},
                             {99, 0.1f, false, -1},
                             {-1, 0.1f, true, 99},
                             {0, 0.1f, true, 99},
                             {1, 0.6f, true, 2}})
    {
        Begin({});
        if (each.IsStunned)
            StunOpponent();
        Combats::Input::ActionInput input(m_Player, 0.5f);
        // Two presses are needed because the rule looks at the pause between them.
        input.InputExecute(Combats::Input::eActionKey::A);
        RunFor(each.Pause);
        input.InputExecute(Combats::Input::eActionKey::A);
        const auto* tree = Resources::Load<Combo::ComboTree>("Tree.json");
        EXPECT_EQ(tree->EvaluateTap(each.Previous, input, {m_Player, m_Opponent}), each.Next) << each.Previous;
    }
}

TEST_F(CombatRules, AGuardParriesEarlyBlocksLateAndBreaksWithoutEnergy)
{
    using Shield::eBlockType;
    struct Case
    {
        bool IsPlayer;
        float Delay;
        float Power;
        eBlockType Outcome;
        float EnergyLeft;
    };
    // A player who raised the guard 0.2 s ago parries for free, and after 0.3 s pays the blow's
    // power: 40 - 15 = 25. A power of 45 exceeds the 40 left, so the guard breaks at 0. The
    // opponent gets no parry even after 0.1 s.
    for (const Case& each : {Case{true, 0.2f, 15.0f, eBlockType::Parry, 40.0f},
                             {true, 0.3f, 15.0f, eBlockType::Block, 25.0f},
                             {true, 0.3f, 45.0f, eBlockType::Break, 0.0f},
                             {false, 0.1f, 15.0f, eBlockType::Block, 25.0f}})
    {
        Begin({});
        TCharacter* defender = each.IsPlayer ? m_Player : m_Opponent;
        Block::Block& guard = defender->GetCombat()->GetBlock();
        guard.SetShield(Resources::Create<Shield::Shield>());
        guard.RaiseGuard();
        RunFor(each.Delay);
        // Energy is set after the wait, so that no refill can disturb the exact comparison below.
        defender->GetCombat()->GetEnergy().SetCurrentEnergy(40.0f);

        const Ravix::Commands::Args args(defender);
        Shield::ShieldOutput output;
        guard.GetBlock({.Power = each.Power}, args, output)->OnDefend(args, output, {});
        EXPECT_EQ(output.Type, each.Outcome);
        EXPECT_EQ(defender->GetCombat()->GetEnergy().CurrentEnergy(), each.EnergyLeft);
        EXPECT_EQ(guard.IsBlocking(), each.Outcome != eBlockType::Break);
    }
}

TEST_F(CombatRules, TargetsAreChosenByAngleDistanceAndPosture)
{
    Begin({}, 3.0f);
    SceneObject* ahead = m_Opponent->GetSceneObject();
    TCharacter* neighbour = AddOpponent({2.0f, 0.0f, 0.0f}, {});
    SceneObject* beside = neighbour->GetSceneObject();
    RunFor(1.1f);

    // The neighbour stands at exactly 90 degrees from Forward, so 89 leaves it out and 91 lets it
    // in. It then wins because it is 2 m away and the other 3 m. Back and Left together are 135
    // degrees from both, so nobody is found.
    EXPECT_EQ(TargetUtils::EvaluateTarget(m_Player, Forward, 89.0f), ahead);
    EXPECT_EQ(TargetUtils::EvaluateTarget(m_Player, Forward, 91.0f), beside);
    EXPECT_EQ(TargetUtils::EvaluateTarget(m_Player, Back + Left, 90.0f), nullptr);
    EXPECT_EQ(TargetUtils::Direction(m_Player, 120.0f), ahead);

    // The second argument of Closest tells whether fighters on the ground count. Death rules a
    // fighter out either way.
    neighbour->GetPosture().SetPostureType(Characters::ePostureType::KnockedDown);
    RunFor(0.5f);
    EXPECT_EQ(TargetUtils::Closest(m_Player, false), ahead);
    EXPECT_EQ(TargetUtils::Closest(m_Player, true), beside);
    neighbour->Kill();
    EXPECT_EQ(TargetUtils::Closest(m_Player, true), ahead);
    DestroyNow(ahead);
    EXPECT_EQ(TargetUtils::Closest(m_Player, true), nullptr);
}

TEST_F(CombatRules, ASweepFindsWhatLiesBetweenTwoFrames)
{
    SceneObject* post = Spawn(R"({"Transform": {"Position": [0.2, -1, 2]}, "BoxCollider": {"Size": [0.1, 4, 0.1]}})");
    // One prediction tests only the end of the path at z = 4, far beyond the post at z = 2. Eight
    // test every 0.5 m, and with a radius of 0.6 the samples at 1.5, 2.0 and 2.5 all touch it. It
    // must still be reported once, at the first of them.
    for (const auto& [predictions, hits] : {std::pair{1, 0u}, {8, 1u}})
    {
        auto* box = Spawn(R"({"HitBox": {"m_LayerMask": ["Default"], "m_Shape": {"$type": "HitBoxShapeCapsule",
                                                                                 "m_Radius": 0.6}}})")
                        ->GetComponent<HitBox>();
        box->OnBegin(nullptr);
        box->GetTransform()->SetPosition({0.0f, 0.0f, 4.0f});
        const std::span<const HitBoxOutput> touched = box->OnUpdate(predictions);
        ASSERT_EQ(touched.size(), hits);
        for (const HitBoxOutput& output : touched)
        {
            EXPECT_EQ(output.SceneObject, post);
            EXPECT_TRUE(Approximately(output.Point, {0.2f, 0.0f, 1.5f}));
        }
    }
}
}

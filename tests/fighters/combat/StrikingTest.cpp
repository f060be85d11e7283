/*
 * Plays strikes, supers, rolls and take-downs between a player and one or two opponents, and
 * checks the rules that hold between them: energy, damage, interruption, invulnerability and
 * death. A test begins a duel, sets energy, health or the super meter to reach a certain
 * situation, then presses or mashes for one side and reads the recorded blows, the states and the
 * layers. The order of presses and steps matters, because many cases depend on what happens within
 * a single frame.
 */
#include "engine/scene/Layers.h"
#include "fighters/combat/hitbox/IHitable.h"
#include "fighters/pilots/PlayerLogic.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "fighters/settings/TutorialVariableEditor.h"
#include "fighters/states/TStrikeState.h"
#include "support/DuelTest.h"

#include <gmock/gmock.h>

using namespace Ravix::Game;
using Characters::eCharacterState;
using Characters::ePostureType;
using Characters::eStrikePhase;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

namespace
{
class Striking : public DuelTest
{
protected:
    static const Combats::Strike::Strike& StrikeOf(const std::string& i_Card)
    {
        return *GamePlay().FightCards->GetConfig(i_Card)->StrikeData()->GetStrike();
    }

    /// Has the player play a strike that is made from the jab.
    void PlayJabWith(std::string_view i_Fields)
    {
        // The counter gives every tree its own file name, so a second call in the same test cannot
        // be answered with a tree that was loaded earlier.
        const std::string tree = fmt::format("Tree{}.json", ++m_Trees);
        WriteContent(tree, fmt::format(R"({{"$type": "ComboTree", "m_Combo": [{{"m_Strike":
            {{"$type": "Strike", "$base": "combat/strikes/Punch_ST_001.json", {}}}}}]}})",
                                       i_Fields));
        Begin({});
        // The strike is started directly on the state machine, at node 0, so no press and no step
        // is needed and the player is already striking on return.
        m_Player->StateMachine()->ToStrike(m_Player->GetCombat()->DefaultWeapon(),
                                           Resources::Load<Combats::Combo::ComboTree>(tree), 0);
    }

    int m_Trees = 0;
};

TEST_F(Striking, AComboLandsOncePerStrikeWithItsOwnReactions)
{
    Begin({});
    // This fighter stands too far away to take part. It carries other cards, none of which may
    // turn up in the player's combo.
    AddOpponent({20.0f, 0.0f, 0.0f}, {.Cards = {"Prop_ST_002", "Kick_TD_001"}});
    // Node 3 is the fourth and last strike. Mashing ends there, so that no new combo begins while
    // it plays out.
    ASSERT_TRUE(MashUntil(m_Player, [&] { return m_Player->StateMachine()->ComboId() == 3; }));
    ASSERT_TRUE(RunUntilFree(m_Player));

    EXPECT_THAT(m_Blows,
                ElementsAre(FieldsAre("Punch_ST_001", "Hit_HighFront", _), FieldsAre("Punch_ST_002", "Hit_Body", _),
                            FieldsAre("Punch_ST_006", "Hit_Launched", _), FieldsAre("Punch_TD_001", "KnockDown", _)));
}

TEST_F(Striking, TheTutorialLevelsHaveTheirOwnDamageAndEnergy)
{
    const auto energySpent = [](TCharacter* i_Fighter) {
        const auto& energy = i_Fighter->GetCombat()->GetEnergy();
        return energy.MaximumEnergy() - energy.CurrentEnergy();
    };
    for (const int level : {2, 3})
    {
        for (const bool byPlayer : {true, false})
        {
            SCOPED_TRACE(fmt::format("level {}, by the player: {}", level, byPlayer));
            Begin({}, 1.5f, level);
            Datas::TutorialVariableEditor& tutorial = *GamePlay().Tutorial;
            // The three values differ from one another so that a mix-up of the two sides, or of
            // damage and energy, shows in the result.
            tutorial.DamageFromAI = 21;
            tutorial.DamageFromPlayer = 22;
            tutorial.EnergyUse = 23;

            TCharacter* attacker = byPlayer ? m_Player : m_Opponent;
            Press(attacker);
            Step();
            const Combats::Strike::Strike& jab = StrikeOf("Punch_ST_001");
            // Only the player in level 2 pays the tutorial's 23. The opponent in level 2 and both
            // sides in level 3 pay what the jab itself costs.
            EXPECT_EQ(energySpent(attacker), level == 2 && byPlayer ? 23.0f : jab.Energy());
            ASSERT_TRUE(RunUntilFree(attacker));
            // Level 2 replaces the damage for both sides, 22 from the player and 21 from the
            // opponent, while level 3 uses the jab's own.
            EXPECT_EQ(HealthLost(byPlayer ? m_Opponent : m_Player), level == 3 ? jab.Damage() : byPlayer ? 22 : 21);
        }
    }
}

TEST_F(Striking, APressWaitsForEnergyOnlyAsLongAsTheBufferWindow)
{
    // The two passes lie 0.05 s before and after the end of the buffer window, so the same press
    // must still work in one and be forgotten in the other.
    for (const float lateness : {-0.05f, 0.05f})
    {
        Begin({});
        auto& energy = m_Player->GetCombat()->GetEnergy();
        energy.SetCurrentEnergy(0.0f);
        // A last reduction far in the future holds back the refill, so that the only energy the
        // player gets is the point given below.
        energy.LastReductionTime = 1000.0f;
        Press(m_Player);
        RunFor(m_Player->StateMachine()->Input().BufferWindow() + lateness);
        EXPECT_TRUE(IsIn(m_Player, Action::Move_State));

        energy.SetCurrentEnergy(1.0f);
        Step();
        EXPECT_EQ(IsIn(m_Player, Action::Strike_State), lateness < 0.0f);
    }
}

TEST_F(Striking, EnergyRefillsAfterItsCoolDownAndTheSuperMeterAllTheTime)
{
    Begin({});
    const auto& settings = RavixSDK::GameConfig::Instance()->Player;
    auto& energy = m_Player->GetCombat()->GetEnergy();
    // Far more is taken than there is, and the energy has to stop at zero. A debt would delay the
    // refill that is measured below.
    energy.ReduceEnergy(1000.0f);
    RunFor(settings.EnergyCoolDown - 0.05f);
    EXPECT_FALSE(energy.CanUseEnergy());
    // The two runs add up to the cool-down plus one second, so the energy should equal one second
    // of recovery.
    RunFor(1.05f);
    EXPECT_NEAR(energy.CurrentEnergy(), settings.EnergyRecovery, settings.EnergyRecovery * 0.05f);

    ASSERT_TRUE(RunUntil([&] { return m_Player->GetCombat()->GetSuper().CanUseSuper(); }, 60.0f));
    // The clock is compared with the whole cool-down, so the meter must have been filling from the
    // start, also while the energy was still waiting.
    EXPECT_NEAR(Time::Now(), GamePlay().Weapons->GetStats("Gauntlet").CoolDown, 0.1f);
}

TEST_F(Striking, AnOpponentWindsUpItsOpeningStrikeAtThePlayerSlowly)
{
    // Both strikes are the same card, so subtracting their times cancels everything but the
    // wind-up.
    Begin({.Cards = {"Punch_ST_002", "Punch_ST_002"}});
    ASSERT_TRUE(MashUntil(m_Opponent, [&] { return m_Blows.size() == 2; }));

    const Combats::Strike::Strike& strike = StrikeOf("Punch_ST_002");
    const float windUp = strike.GetDuration(strike.GetSpeed()).Anticipation;
    // The setting is a divisor: with a wind-up of 0.2 s and a factor of 0.5 the opening would take
    // 0.4 s, and the difference would be 0.2 s.
    const float slowed = windUp / Datas::AIDataVariableEditor::Get().Difficulty.StrikeAnticipationReduction;
    EXPECT_NEAR(m_Blows[0].Seconds - m_Blows[1].Seconds, slowed - windUp, 0.05f);
}

TEST_F(Striking, OnlyThePlayersHitsPauseTheGame)
{
    for (const bool byPlayer : {true, false})
    {
        Begin({});
        Press(byPlayer ? m_Player : m_Opponent);
        ASSERT_TRUE(RunUntil([&] { return !m_Blows.empty(); }));
        // The run returns whether the time scale dropped within 0.2 s, so one line expects the
        // pause for the player's hit and its absence for the opponent's.
        EXPECT_EQ(RunUntil([] { return Time::Scale() < 0.1f; }, 0.2f), byPlayer);
        RunFor(0.3f);
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

TEST_F(Striking, AFighterThatIsKnockedDownIsSafeUntilItHasGotUp)
{
    Begin({.Cards = {"Punch_TD_001"}});
    ASSERT_TRUE(MashUntil(m_Player, [&] { return !m_Blows.empty(); }));
    Step();
    // This is a reference, so the conditions below see the posture change while the fight goes on.
    const Characters::Posture& posture = m_Opponent->GetPosture();
    EXPECT_EQ(posture.PostureType(), ePostureType::KnockedDown);

    // The player keeps striking all the time the opponent is down, yet the count must stay at one.
    // The second blow at the end shows that the protection does not outlast the get-up.
    ASSERT_TRUE(MashUntil(m_Player, [&] { return posture.PostureType() == ePostureType::Standing; }));
    EXPECT_EQ(m_Blows.size(), 1u);
    EXPECT_TRUE(IsIn(m_Opponent, Action::Move_State));
    EXPECT_GT(m_Opponent->GetTransform()->Position().z, 2.8f);
    EXPECT_TRUE(MashUntil(m_Player, [&] { return m_Blows.size() == 2; }));
}

TEST_F(Striking, ARollStraightOutOfAGetUpIsStillSafe)
{
    Begin({.Cards = {"Punch_TD_001"}});
    ASSERT_TRUE(MashUntil(m_Opponent, [&] { return !m_Blows.empty(); }));
    ASSERT_TRUE(RunUntilFree(m_Player));
    // The roll begins in the frame in which the get-up ends. Its own layer must still be in place
    // 0.3 s later, so nothing left over from the get-up may reset it.
    m_Player->StateMachine()->ToRoll();
    RunFor(0.3f);
    EXPECT_EQ(m_Player->GetPosture().PostureType(), ePostureType::Standing);
    EXPECT_EQ(Layers::NameOf(m_Player->GetSceneObject()->Layer()), "Invisible");
}

TEST_F(Striking, ASuperStartedInTheLastFrameOfAReactionIsStillSafe)
{
    const auto takeAJab = [this] {
        Begin({});
        m_Player->GetCombat()->GetSuper().SetCurrentValue(100.0f);
        return MashUntil(m_Opponent, [&] { return !m_Blows.empty(); });
    };
    ASSERT_TRUE(takeAJab());
    // The first run only measures how many frames the reaction lasts. The second repeats it and
    // stops one frame short, for example after 29 steps of 30, which works only because both runs
    // unfold in the same way.
    const int hitFrame = Time::Frame();
    ASSERT_TRUE(RunUntilFree(m_Player));
    const int reelingFrames = Time::Frame() - hitFrame;

    ASSERT_TRUE(takeAJab());
    Step(reelingFrames - 1);
    ASSERT_TRUE(IsIn(m_Player, Action::Reaction_State));
    m_Player->GetSuperHandler().StartSuper();
    Step();
    ASSERT_TRUE(m_Player->GetSuperHandler().InUse());
    EXPECT_EQ(Layers::NameOf(m_Player->GetSceneObject()->Layer()), "Invisible");
}

TEST_F(Striking, AKnockDownLeavesAStunnedFighterStanding)
{
    Begin({.Cards = {"Punch_TD_001"}});
    Press(m_Opponent);
    Step();
    // Health is emptied after the opponent's press and before its blow, so the knock-down meets a
    // fighter with nothing left. Its posture has to settle instead of waiting for a get-up.
    m_Player->GetCombat()->GetHealth().SetCurrentHealth(0.0f);
    ASSERT_TRUE(RunUntil([&] { return !m_Blows.empty(); }));
    EXPECT_TRUE(RunUntil([&] { return m_Player->GetPosture().IsPostureSet(); }, 1.0f));
}

TEST_F(Striking, AStrikeWithNoWindUpHitsAfterOneThatWasInterrupted)
{
    // A first phase of zero leaves no wind-up, so after two steps the player is already in the
    // phase that can hit.
    PlayJabWith(R"("m_Sequence": {"m_Phases": [0, 0.6]})");
    Characters::TCharacterStateMachine& machine = *m_Player->StateMachine();
    Step(2);
    ASSERT_EQ(machine.Phase(), eStrikePhase::Strike);
    // The same strike starts over from inside that phase. Anything kept from the first one, such
    // as its phase or what it had touched, could cost the second its hit or add another.
    machine.ToStrike(machine.Weapon(), machine.GetComboTree(), 0);
    ASSERT_TRUE(RunUntilFree(m_Player));
    EXPECT_EQ(m_Blows.size(), 1u);
}

TEST_F(Striking, OddStrikesEndAndLeaveTheFighterInOnePiece)
{
    // No clip, no speed and a warp of no length each lead to a zero in the timing. The strike must
    // still end in every case.
    for (const char* fields :
         {R"("m_Clip": null)", R"("m_AnticipationSpeed": 0, "m_StrikeSpeed": 0, "m_RecoverySpeed": 0)",
          R"("m_StrikeSpeed": 0)", R"("m_Sequence": {"m_MotionWarp": [0, 0]})"})
    {
        SCOPED_TRACE(fields);
        PlayJabWith(fields);
        EXPECT_TRUE(RunUntilFree(m_Player));
        // This also fails if a division by zero has turned a position into NaN, because a
        // comparison with NaN is false.
        EXPECT_LT(Gap(), 2.0f);
    }
}

TEST_F(Striking, AStrikeThatLastsNoTimeEndsOnItsFirstUpdate)
{
    PlayJabWith(R"("m_Clip": null)");
    // Even an empty strike is entered first. It ends in the update, not inside the call that
    // starts it.
    ASSERT_TRUE(IsIn(m_Player, Action::Strike_State));
    Step();
    EXPECT_TRUE(IsIn(m_Player, Action::Move_State));
}

TEST_F(Striking, OneSwingHitsEachThingThatItTouchesOnce)
{
    // The gong allows every hit and counts them, so any repeat within one swing becomes visible.
    struct Gong : Component, IHitable
    {
        bool AllowHit() const override { return true; }
        void Hit(const Ravix::Commands::Args&, const Vector3&, const Vector3&) override { ++Hits; }

        int Hits = 0;
    };
    Begin({});
    // The sphere sits in the way of the jab, in front of the opponent. The fist overlaps both for
    // several updates, and the swing has to remember what it already hit.
    auto* gong = Spawn(R"({"SphereCollider": {"Center": [0.2, 1.4, 1.1], "Radius": 0.3}})")->AddComponent<Gong>();
    Press(m_Player);
    ASSERT_TRUE(RunUntilFree(m_Player));
    EXPECT_EQ(gong->Hits, 1);
    EXPECT_EQ(m_Blows.size(), 1u);
    EXPECT_EQ(HealthLost(m_Player), 0.0f);
}

TEST_F(Striking, AHitInterruptsAStrikeAndTakesItsPropAway)
{
    Begin({.Cards = {"Prop_ST_001"}});
    // Both press in the same frame, and the player's jab lands before the opponent's bottle can.
    // The interrupted strike must take the bottle with it and do no damage later.
    Press(m_Opponent);
    Press(m_Player);
    Step();
    ASSERT_TRUE(m_Opponent->GetSceneObject()->FindDescendant("Bottle(Clone)"));
    RunFor(2.0f);
    EXPECT_FALSE(m_Opponent->GetSceneObject()->FindDescendant("Bottle(Clone)"));
    EXPECT_EQ(HealthLost(m_Player), 0.0f);
}

TEST_F(Striking, ASuperCantBeInterruptedAndEmptiesTheMeter)
{
    Begin({});
    auto& meter = m_Player->GetCombat()->GetSuper();
    meter.SetCurrentValue(100.0f);
    TCharacter* second = AddOpponent({1.5f, 0.0f, 0.0f}, {});
    // The second opponent is aimed at the player by hand, so that its constant strikes really go
    // toward the super.
    second->GetCombat()->GetTargets().SetPrimary(m_Player->GetSceneObject());
    m_Player->GetSuperHandler().StartSuper();
    Step();
    ASSERT_TRUE(MashUntil(second, [&] { return !m_Player->GetSuperHandler().InUse(); }));

    EXPECT_EQ(HealthLost(m_Player), 0.0f);
    EXPECT_EQ(HealthLost(m_Opponent), GamePlay().Weapons->GetStats("Gauntlet").Damage);
    // The meter starts filling again as soon as it is emptied, so it is near zero here and not
    // exactly zero.
    EXPECT_LT(meter.CurrentValue(), 1.0f);
}

TEST_F(Striking, ASuperWaitsForItsFirstStrikeAndSpendsTheMeterOnlyWhenItBegins)
{
    struct Case
    {
        const char* Moment;
        // Brings the player into the situation and returns whether it was reached, so that a
        // failed set-up is not taken for a refused super.
        std::function<bool()> Reach;
    };
    const Case cases[] = {
        {"in a reaction",
         [this] {
             return MashUntil(m_Opponent, [&] { return !m_Blows.empty(); }) && IsIn(m_Player, Action::Reaction_State);
         }},
        {"in a roll",
         [this] {
             m_Player->StateMachine()->ToRoll();
             Step();
             return IsIn(m_Player, Action::Roll_State);
         }},
        {"in a strike's wind-up",
         [this] {
             Press(m_Player);
             Step();
             return m_Player->StateMachine()->Phase() == eStrikePhase::Anticipation;
         }},
        {"out of energy",
         [this] {
             m_Player->GetCombat()->GetEnergy().SetCurrentEnergy(0.0f);
             return true;
         }},
        {"in a strike's recovery, out of energy",
         [this] {
             Press(m_Player);
             // Waits until the recovery may be cancelled. Only the lack of energy then stands
             // between the press and the super.
             const bool isCancellable = RunUntil([&] {
                 const auto* strike =
                     dynamic_cast<const Ravix::Game::Characters::TStrikeState*>(m_Player->StateMachine()->Current());
                 return strike && strike->Phase() == eStrikePhase::Recovery && strike->CanCancel();
             });
             m_Player->GetCombat()->GetEnergy().SetCurrentEnergy(0.0f);
             return isCancellable;
         }},
    };
    for (const Case& each : cases)
    {
        Begin({});
        auto& meter = m_Player->GetCombat()->GetSuper();
        meter.SetCurrentValue(100.0f);
        ASSERT_TRUE(each.Reach()) << each.Moment;
        auto& buttons = dynamic_cast<Entities::Characters::Players::PlayerLogic&>(*m_Player->Logic());
        buttons.OnSpecial();
        Step();
        // A refused press must leave the meter at exactly 100, otherwise the player would pay for
        // a super that never began.
        EXPECT_FALSE(m_Player->GetSuperHandler().InUse()) << each.Moment;
        EXPECT_EQ(meter.CurrentValue(), 100.0f) << each.Moment;

        // Held, the button starts the super as soon as its first strike can begin, which then plays out unhurt.
        ASSERT_TRUE(RunUntil([&] { return buttons.OnSpecial(), m_Player->GetSuperHandler().InUse(); })) << each.Moment;
        Step();
        EXPECT_EQ(m_Player->StateMachine()->Weapon(), m_Player->GetCombat()->SpecialWeapon()) << each.Moment;
        // Health is compared with the value at this point because the case that starts in a
        // reaction has already cost the player some.
        const float healthBefore = HealthLost(m_Player);
        const float opponentBefore = HealthLost(m_Opponent);
        ASSERT_TRUE(MashUntil(m_Opponent, [&] { return !m_Player->GetSuperHandler().InUse(); })) << each.Moment;
        EXPECT_EQ(HealthLost(m_Player), healthBefore) << each.Moment;
        EXPECT_GT(HealthLost(m_Opponent), opponentBefore) << each.Moment;
        EXPECT_LT(meter.CurrentValue(), 1.0f) << each.Moment;
    }
}

TEST_F(Striking, TheLastHitStunsAndATakeDownThenLinesBothUpAndKills)
{
    Begin({});
    // With one point left, an ordinary jab is the last hit. It stuns the opponent and does not
    // kill it.
    m_Opponent->GetCombat()->GetHealth().SetCurrentHealth(1.0f);
    Press(m_Player);
    ASSERT_TRUE(RunUntilFree(m_Player));
    RunFor(3.0f);
    ASSERT_EQ(m_Opponent->State(), eCharacterState::Stunned);
    // A stunned fighter's press has to be ignored.
    Press(m_Opponent);
    Step();
    EXPECT_TRUE(IsIn(m_Opponent, Action::Move_State));

    // The opponent is moved aside and turned, so that the take-down has a real distance and angle
    // to correct.
    m_Opponent->GetTransform()->SetPose({2.0f, 0.0f, 3.0f}, FromEuler(0.0f, 70.0f, 0.0f));
    const float energy = m_Player->GetCombat()->GetEnergy().CurrentEnergy();
    Press(m_Player);
    // After 0.22 s the two must stand 1.3 m apart and face each other, at almost 180 degrees
    // between their forward directions. The take-down already counts and has cost no energy, but
    // the death comes later in the move.
    RunFor(0.22f);
    EXPECT_EQ(m_TakeDowns, 1);
    EXPECT_EQ(m_Player->GetCombat()->GetEnergy().CurrentEnergy(), energy);
    EXPECT_NEAR(Gap(), 1.3f, 0.05f);
    EXPECT_GT(Angle(m_Player->GetTransform()->Forward(), m_Opponent->GetTransform()->Forward()), 178.0f);
    EXPECT_FALSE(m_Opponent->IsDead());

    ASSERT_TRUE(RunUntilFree(m_Player));
    EXPECT_EQ(m_Deaths, 1);
    EXPECT_TRUE(m_Player->GetCombat()->IsEquipped(m_Player->GetCombat()->DefaultWeapon()));
    RunFor(1.0f);
    // A head below half a metre shows that the body is really lying on the ground, and the dead
    // fighter must be gone from the player's targets.
    EXPECT_LT(m_Opponent->GetAnimationController()->GetBone(eHumanBone::Head)->Position().y, 0.5f);
    EXPECT_TRUE(m_Player->GetCombat()->GetTargets().List().empty());
}

TEST_F(Striking, ATakeDownOfAFighterThatIsStillLyingThereKillsIt)
{
    Begin({.Cards = {"Punch_TD_001"}});
    // The knock-down is also the last hit, so the victim is on the ground when the take-down
    // reaches it.
    m_Opponent->GetCombat()->GetHealth().SetCurrentHealth(1.0f);
    ASSERT_TRUE(MashUntil(m_Player, [&] { return m_TakeDowns > 0; }));
    RunFor(1.0f);
    EXPECT_EQ(Layers::NameOf(m_Opponent->GetSceneObject()->Layer()), "Corpse");
    // Four more seconds would be enough for a leftover get-up to act. The posture must stay dead
    // and neither count may rise.
    RunFor(4.0f);
    EXPECT_EQ(m_TakeDowns, 1);
    EXPECT_EQ(m_Deaths, 1);
    EXPECT_EQ(m_Opponent->GetPosture().PostureType(), ePostureType::Dead);
}

TEST_F(Striking, APressForATakeDownThatTheSpecialWeaponLacksIsDroppedBeforeAnySwap)
{
    Begin({});
    StunOpponent();
    // This weapon's tree has no take-down, so the press against a stunned opponent has nothing to
    // play. It must not stay in the queue either, and the default weapon must remain in hand.
    WriteContent("Stick.json", R"({"$type": "StrikeWeapon", "m_ID": "Stick", "m_ComboTree": {"$type": "ComboTree"}})");
    Combats::Combat& combat = *m_Player->GetCombat();
    combat.SetSpecialWeapon(Resources::Load<Combats::Weapon::StrikeWeapon>("Stick.json"));
    Press(m_Player);
    Step();
    EXPECT_TRUE(IsIn(m_Player, Action::Move_State));
    EXPECT_FALSE(m_Player->StateMachine()->Input().HasExecuteInQueue());
    EXPECT_TRUE(combat.IsEquipped(combat.DefaultWeapon()));
}

TEST_F(Striking, ATakeDownIsRefusedAsAHit)
{
    Begin({});
    // The strike is taken from the weapon's take-down and passed to Hit directly, which normal
    // play does through its own path. It must be refused with one error and no loss of health.
    const auto& finisher = *m_Player->GetCombat()->SpecialWeapon()->GetComboTree()->TakeDown()->GetStrike();
    m_Opponent->GetCombat()->Hit(m_Player, {}, finisher, nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("This is trying to play a TakeDown On Hit"));
    EXPECT_EQ(HealthLost(m_Opponent), 0.0f);
}
}

/*
 * Checks the parts that make up a fighter, namely targeting, bars, action states and props, and
 * the configuration that equips opponents by level. The first group acts on a spawned fighter and
 * looks at the result after some frames. The second group sets the current level, or writes a
 * configuration of its own and restarts so that it is read, and then inspects the loadouts and
 * logged errors.
 */
#include "fighters/components/StatBars.h"
#include "fighters/props/PropComponent.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "fighters/settings/TutorialVariableEditor.h"
#include "framework/widgets/ProgressBar.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/SkinVariableEditor.h"
#include "support/FightTest.h"

#include <gmock/gmock.h>

namespace
{
using namespace Ravix::Game;
using namespace Ravix::Game::Characters;

using CharacterTest = FightTest;

TEST_F(CharacterTest, ThePlayerTargetsTheNearestLivingOpponentThatTheStickPointsAt)
{
    TCharacter& player = SpawnPlayer();
    // Seen from the origin, behind is 4 units away and far about 4.12. Far must nevertheless
    // follow near as the target, so distance alone doesn't decide.
    TCharacter& near = SpawnDummy({1, 0, 2});
    TCharacter& far = SpawnDummy({-1, 0, 4});
    TCharacter& behind = SpawnDummy({0, 0, -4});
    const auto& targets = player.GetCombat()->GetTargets();
    RunFor(0.1f);
    EXPECT_EQ(targets.Primary(), near.GetSceneObject());

    near.Kill();
    RunFor(0.1f);
    EXPECT_EQ(targets.Primary(), far.GetSceneObject());

    // Pulling the stick back must switch the target within a single frame.
    HoldStick({0, -1});
    Step();
    EXPECT_EQ(targets.Primary(), behind.GetSceneObject());
    const Handle<SceneObject> marker = Scene::FindObject("Target Marker(Clone)");
    ASSERT_TRUE(marker && marker->IsActiveSelf());
    EXPECT_LT(Distance(marker->GetTransform()->Position(), PositionOf(behind)), 0.1f);

    // The marker is an object of its own, so it has to be cleared away along with the player. The
    // handle turns false once that has happened.
    Destroy(player.GetSceneObject());
    Step(2);
    EXPECT_FALSE(marker);
}

TEST_F(CharacterTest, BarsFollowTheirOwnResourceAndGoWithAStunUntilTheFighterIsEnabledAgain)
{
    TCharacter& fighter = SpawnDummy(Zero);
    SceneObject& bar = *fighter.GetSceneObject()->FindDescendant("Health Bar");
    // The two losses differ, leaving a quarter and a half, so a bar that followed the wrong
    // resource would be noticed.
    fighter.GetCombat()->GetHealth().Damage(HealthOf(fighter) * 0.75f);
    fighter.GetCombat()->GetEnergy().ReduceEnergy(EnergyOf(fighter) * 0.5f);
    EXPECT_FLOAT_EQ(bar.GetComponent<UIs::ProgressBar>()->Value(), 0.25f);
    EXPECT_FLOAT_EQ(bar.FindChild("../Energy Bar")->GetComponent<UIs::ProgressBar>()->Value(), 0.5f);

    // Far more than the health that is left, and it stuns the fighter.
    fighter.GetCombat()->GetHealth().Damage(1000.0f);
    Step();
    EXPECT_EQ(fighter.State(), eCharacterState::Stunned);
    EXPECT_FALSE(bar.IsActiveSelf());

    // Switching the object off and on has to undo the stun completely: life, bar and action state.
    fighter.GetSceneObject()->SetActive(false);
    fighter.GetSceneObject()->SetActive(true);
    EXPECT_TRUE(fighter.IsAlive() && bar.IsActiveSelf() && Is(fighter, Action::Move_State));
}

TEST_F(CharacterTest, AStateThatIsLeftWhileItIsEnteredIsNeverReportedAsEntered)
{
    TCharacterStateMachine& actions = *SpawnDummy(Zero).StateMachine();
    std::vector<std::string> heard;
    const auto note = [&](const char* i_What) {
        // The label is captured by value because the returned handler outlives this call; the list
        // is shared by both handlers.
        return [&heard, i_What](StateMachines::IStateMachine&, StateMachines::IState& i_State) {
            heard.push_back(fmt::format("{} {}", i_What, Action::GetStateName(i_State.StateID())));
        };
    };
    actions.OnStateEnter.Subscribe(note("enter"));
    actions.OnStateExit.Subscribe(note("exit"));

    actions.ChangeState(Action::Idle_State);
    actions.ToReaction(nullptr, nullptr, {});
    // Reaction is left while it is still being entered, so its exit is heard but no entry. The
    // listeners are told only of the state that lasts, Move.
    EXPECT_THAT(heard, testing::ElementsAre("exit Move State", "exit Reaction State", "enter Move State"));
    // The handlers refer to a local list, so exits after the end of the test must not reach them.
    actions.OnStateExit.Clear();
}

TEST_F(CharacterTest, APropReplacesTheOneUnderItsIdAndOnlyTemporaryOnesGoWithTheStrike)
{
    PropComponent& props = *SpawnDummy(Zero).RequestComponent<PropComponent>();
    const SceneObject* fish = Resources::Load<SceneObject>("models/props/Fish.glb");
    const auto attach = [&](int i_ID, bool i_IsTemporary) {
        props.Attach(i_ID, eHumanBone::RightHand, fish, Up, Zero, i_IsTemporary);
        // A handle turns false when its object is destroyed, which is how the checks below tell
        // who is left.
        return Handle<SceneObject>(props.GetProp(i_ID)->Instance());
    };
    // The first two share an id, so the second pushes out the first. It isn't temporary and must
    // outlast the strike.
    const auto replaced = attach(NameHash("Kept"), true);
    const auto kept = attach(NameHash("Kept"), false);
    const auto temporary = attach(1, true);
    // Filed under the model's own id, by which Drop finds it further down.
    const auto dropped = attach(fish->InstanceId(), true);
    // The skeleton has no such bone, so nothing may be attached.
    props.Attach(2, static_cast<eHumanBone>(50), fish, Up, Zero, false);
    EXPECT_FALSE(props.GetProp(2));

    // Dropping comes first: the prop is temporary, but once let go it no longer belongs to the
    // hand and survives the clearing.
    props.Drop(fish);
    props.RemoveAllTemps();
    // Destroyed objects are gone only after a frame.
    Step();
    EXPECT_FALSE(replaced || temporary);
    ASSERT_TRUE(kept && dropped);
    EXPECT_EQ(kept->Parent()->Name(), "RightHand");
    EXPECT_EQ(dropped->Parent(), nullptr);

    // Removing by name must arrive at the same id as the hash used for attaching.
    props.Remove("Kept");
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(CharacterTest, EveryLevelHasAFullLoadoutForItsOpponents)
{
    const Datas::AIDataVariableEditor& ai = Datas::AIDataVariableEditor::Get();
    // Loadouts are drawn at random, so each level from 1 to 30 gets 40 draws.
    for (int draw = 0; draw < 1200; ++draw)
    {
        const int level = 1 + draw / 40;
        RavixSDK::StorageManager::Instance()->SetCurrentLevel(level);
        ASSERT_TRUE(ai.Skin.GetSkinConfig() && ai.Weapon.GetWeaponConfig()) << level;
        const std::vector<std::string> cards = ai.FightCard.GetCards();
        ASSERT_GE(cards.size(), 3u);
        for (const std::string& card : cards)
        {
            ASSERT_TRUE(RavixSDK::GameConfig::Instance()->GamePlay.FightCards->GetConfig(card)) << card;
            // Compares addresses to find the last card, which has to be the takedown; those before
            // it are strikes.
            ASSERT_THAT(card, testing::HasSubstr(&card == &cards.back() ? "TD" : "ST"));
        }
    }
}

TEST_F(CharacterTest, ValidationFindsTheLevelsThatNoPoolServes)
{
    struct Case
    {
        std::string Ai;
        std::vector<std::string> Errors;
    };
    // 2147483647 is the largest int and means no upper limit. The first row leaves a gap of one
    // level and two lists without pools. The second has pools out of order, whose overlap from 6
    // to 7 is no error, but nothing for level 1. The third has pools that meet at level 5 and one
    // that lies within another, which is fine.
    const Case cases[] = {
        {R"("Skin": {"m_SkinPool": [{"MinLevel": 1, "MaxLevel": 2}, {"MinLevel": 4, "MaxLevel": 2147483647}]})",
         {"skin pools serve no level from 3 to 3", "weapon pools serve no level from 1 on",
          "card pools serve no level from 1 on"}},
        {R"("Skin": {"m_SkinPool": [{"MinLevel": 1, "MaxLevel": 2147483647}]},
            "Weapon": {"m_WeaponPool": [{"MinLevel": 1, "MaxLevel": 10}]},
            "FightCard": {"m_Cards": [{"MinLevel": 6, "MaxLevel": 2147483647}, {"MinLevel": 2, "MaxLevel": 7}]})",
         {"weapon pools serve no level from 11 on", "card pools serve no level from 1 to 1"}},
        {R"("Skin": {"m_SkinPool": [{"MinLevel": 1, "MaxLevel": 2147483647}]},
            "Weapon": {"m_WeaponPool": [{"MinLevel": 5, "MaxLevel": 2147483647}, {"MinLevel": 1, "MaxLevel": 5}]},
            "FightCard": {"m_Cards": [{"MinLevel": 1, "MaxLevel": 2147483647}, {"MinLevel": 9, "MaxLevel": 12}]})",
         {}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.Ai);
        WriteContent("resources/GameConfig.json",
                     fmt::format(R"({{"$type": "GameConfig", "GamePlay": {{"Ai": {{{}}}}}}})", row.Ai));
        // The file must be written first, as the restart is what makes the configuration be read
        // again.
        Restart();
        ASSERT_TRUE(RavixSDK::GameConfig::Instance());
        RavixSDK::GameConfig::Instance()->OnValidate();
        std::vector<testing::Matcher<std::string>> expected;
        for (const std::string& error : row.Errors)
            expected.push_back(testing::HasSubstr(error));
        // Has to match in number and order, skins before weapons before cards, so an extra error
        // fails the row as well.
        EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(expected));
    }
}

TEST_F(CharacterTest, TheFirstPoolOfALevelIsUsedAndTheLastWhenItHasNone)
{
    // Level 2 is in both skin pools, and level 6 in none. The only card pool holds a single
    // strike, too few for a loadout.
    WriteContent("resources/GameConfig.json",
                 R"({"$type": "GameConfig", "GamePlay": {"Skins": "items/Skins.json", "Ai": {
        "Skin": {"m_SkinPool": [{"MinLevel": 1, "MaxLevel": 2, "Skins": ["Ninja"]},
                                {"MinLevel": 2, "MaxLevel": 5, "Skins": ["Robot"]}]},
        "FightCard": {"m_Cards": [{"MinLevel": 1, "MaxLevel": 2, "Cards": ["Kick_ST_001"]}]}}}})");
    Restart();
    const Datas::AIDataVariableEditor& ai = Datas::AIDataVariableEditor::Get();
    auto& skins = *RavixSDK::GameConfig::Instance()->GamePlay.Skins;

    RavixSDK::StorageManager::Instance()->SetCurrentLevel(2);
    // Both pools serve level 2, and the earlier one wins.
    EXPECT_EQ(ai.Skin.GetSkinConfig(), skins.GetConfig("Ninja"));
    EXPECT_TRUE(ai.FightCard.GetCards().empty());
    EXPECT_EQ(CountLogged("Not enough strikes or takedowns in the list."), 1);

    RavixSDK::StorageManager::Instance()->SetCurrentLevel(6);
    // No skin pool reaches level 6, so the last one steps in.
    EXPECT_EQ(ai.Skin.GetSkinConfig(), skins.GetConfig("Robot"));
    // Cards behave differently: without a pool for the level, a set of punches that this
    // configuration doesn't list is used instead of the last pool.
    EXPECT_THAT(ai.FightCard.GetCards(),
                testing::UnorderedElementsAre("Punch_ST_001", "Punch_ST_002", "Punch_ST_003", "Punch_TD_001"));
}
}

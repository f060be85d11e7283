/*
 * Plays the shipped cards and weapons through whole duels and compares the outcome with the
 * numbers in their own configuration, so new content is covered without a change here. Each test
 * walks the list of names, begins a new duel per entry, presses or mashes until a condition holds,
 * and then reads the recorded blows, deaths and health. Every simulated run uses the frame time of
 * the suite's parameter, because hits that depend on the step length would show up at only some
 * rates.
 */
#include "fighters/combat/reaction/ReactionSelectionData.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "support/DuelTest.h"

using namespace Ravix::Game;

namespace
{
/// Every card and weapon of the shipped content, at a frame rate.
class Roster : public DuelTest, public testing::WithParamInterface<int>
{
protected:
    const float m_FrameTime = 1.0f / static_cast<float>(GetParam());
};

TEST_P(Roster, EveryCardLandsOnceFromNearAndFar)
{
    const float reach = Datas::AIDataVariableEditor::Get().Difficulty.AttackDistance;
    for (const std::string& card : GamePlay().FightCards->GetCardNames())
    {
        // The player has to reach its victim from close up and from 4 m. The opponent is tried
        // only at the attack distance of its own settings.
        for (const auto& [byPlayer, distance] : {std::pair{true, 0.8f}, {true, 4.0f}, {false, reach}})
        {
            SCOPED_TRACE(fmt::format("{} from {} m", card, distance));
            Begin({.Cards = {card}}, distance);
            TCharacter* attacker = byPlayer ? m_Player : m_Opponent;
            Press(attacker);
            ASSERT_TRUE(RunUntilFree(attacker, m_FrameTime));

            const FightCards::FightCardConfig& config = *GamePlay().FightCards->GetConfig(card);
            EXPECT_EQ(HealthLost(byPlayer ? m_Opponent : m_Player), config.Damage());
            // This loop would pass with no blows at all. The damage check above is what catches a
            // card that misses or lands twice.
            for (const Blow& blow : m_Blows)
                EXPECT_EQ(blow.Reaction, config.StrikeData()->ReactionData().ReactionName());
        }
    }
}

TEST_P(Roster, EveryStrikeCardLandsAfterEveryOtherBeforeTheVictimIsFree)
{
    const Names cards = GamePlay().FightCards->GetCardNames();
    for (const std::string& first : cards)
    {
        if (GamePlay().FightCards->GetConfig(first)->StrikeData()->GetStrike()->IsKnockDown())
            continue;
        Gear gear{.Cards = {}};
        // The deck alternates the card under test with each of the others. For A with A, B and C
        // it reads A A A B A C, so both A to B and B to A are tried. Knock-downs are left out
        // because a fallen victim would end the chain.
        for (const std::string& second : cards)
            if (!GamePlay().FightCards->GetConfig(second)->StrikeData()->GetStrike()->IsKnockDown())
                gear.Cards.insert(gear.Cards.end(), {first, second});

        SCOPED_TRACE(first);
        Begin(gear);
        // Unlimited energy and 1000 health keep the long chain from stopping for a reason other
        // than timing.
        m_Player->GetCombat()->GetEnergy().UseUnlimitedEnergy = true;
        auto& health = m_Opponent->GetCombat()->GetHealth();
        health.SetMaxHealth(1000.0f);
        health.SetCurrentHealth(1000.0f);
        for (size_t step = 0; step < gear.Cards.size(); ++step)
        {
            const auto isOver = [&] {
                // Mashing stops when the next blow is recorded or when the victim has left its
                // reaction. The first strike is exempt from the second condition, as nobody is
                // reacting yet. The assertion on the number of blows then tells the two endings
                // apart.
                return m_Blows.size() > step || (step > 0 && !IsIn(m_Opponent, Action::Reaction_State));
            };
            ASSERT_TRUE(MashUntil(m_Player, isOver, m_FrameTime));
            ASSERT_GT(m_Blows.size(), step) << "Free before " << gear.Cards[step];
            ASSERT_EQ(m_Blows[step].Strike, gear.Cards[step]);
        }
    }
}

TEST_P(Roster, EverySuperDealsWhatTheShopSays)
{
    for (const std::string& weapon : GamePlay().Weapons->GetWeaponNames())
    {
        SCOPED_TRACE(weapon);
        Begin({.Weapon = weapon});
        m_Player->GetSuperHandler().StartSuper();
        ASSERT_TRUE(RunUntilFree(m_Player, m_FrameTime));

        // Whatever the weapon, a super is three blows, none of them a knock-down, which together
        // add up to the listed damage.
        EXPECT_EQ(m_Blows.size(), 3u);
        for (const Blow& blow : m_Blows)
            EXPECT_TRUE(blow.Reaction.starts_with("Hit_")) << blow.Strike;
        EXPECT_EQ(HealthLost(m_Opponent), GamePlay().Weapons->GetStats(weapon).Damage);
        EXPECT_TRUE(m_Player->GetCombat()->IsEquipped(m_Player->GetCombat()->DefaultWeapon()));
        // The default weapon is back at once, but the clone of the special one gets one more step
        // to disappear.
        Step();
        EXPECT_FALSE(m_Player->GetSceneObject()->FindDescendant(weapon + "(Clone)"));
    }
}

TEST_P(Roster, EveryTakeDownKillsOnceBeforeItEnds)
{
    for (const std::string& weapon : GamePlay().Weapons->GetWeaponNames())
    {
        SCOPED_TRACE(weapon);
        Begin({.Weapon = weapon}, 2.5f);
        StunOpponent();
        Press(m_Player);
        Step(1, m_FrameTime);
        EXPECT_EQ(Gesture(m_Opponent), weapon + "_TakeDown_Victim");
        EXPECT_TRUE(m_Player->GetSceneObject()->FindDescendant(weapon + "(Clone)"));

        // Mashing goes on until the victim dies, so the extra presses must not start a second
        // take-down. The combo node is read before the player is free, which proves that the death
        // falls inside the move.
        ASSERT_TRUE(MashUntil(
            m_Player, [&] { return m_Opponent->IsDead(); }, m_FrameTime));
        EXPECT_EQ(m_Player->StateMachine()->ComboId(), Combats::Combo::ComboTree::NODE_TAKEDOWN);
        ASSERT_TRUE(RunUntilFree(m_Player, m_FrameTime));
        EXPECT_EQ(m_TakeDowns, 1);
        EXPECT_EQ(m_Deaths, 1);
    }
}

// Each test runs three times, and the rate becomes the end of its name, such as 144.
INSTANTIATE_TEST_SUITE_P(FramesASecond, Roster, testing::Values(30, 60, 144), testing::PrintToStringParamName());
}

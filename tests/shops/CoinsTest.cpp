/*
 * Checks how coins travel from a sender to the counter: how icons split an amount, when each share
 * is credited, and what becomes of coins in flight at a reset or a restart. Two managers take
 * part: the global CollectableManager holds the balance, and the one in namespace Collectable,
 * called CollectablePresenter here, shows icons and messages. SetUp builds the world through
 * start() and records each balance change in m_Shares, while send() counts completions in
 * m_Completions. Tests that loop over cases empty these records between passes.
 */
#include "engine/platform/Haptics.h"
#include "engine/platform/Store.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/loop/GameManager.h"
#include "framework/pools/PoolManager.h"
#include "loadout/coins/CollectableManager.h"
#include "shops/coins/CollectableEarnMessage.h"
#include "shops/coins/CollectablePresenter.h"
#include "shops/coins/CollectableSender.h"
#include "shops/coins/CollectableUI.h"
#include "shops/coins/CollectableUpdater.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

using namespace RavixSDK;
using Collectable::CollectableSender;
using CollectablePresenter = Collectable::CollectableManager;

namespace
{
// A bare JSON member rather than an object, because send() pastes it into LinearAnimMode next to
// the timing.
constexpr std::string_view TenIcons = R"("SendAmount": 10)";

class CoinsTest : public WorldTest
{
protected:
    void SetUp() override
    {
        // Chosen once per test, so a second start() finds what the first run stored.
        m_Options.DataFolder = TempFolder();
        start();
        ::CollectableManager::Instance()->SetCollectable(eCollectableType::Coin, 0);
        // The reset to 0 plays out before the subscription below, which keeps it out of m_Shares.
        RunFor(1.0f);
        ::CollectableManager::OnCollectableAmountChanged.Subscribe(
            this, [this](eCollectableType, int i_Share, int) { m_Shares.push_back(i_Share); });
    }

    void start()
    {
        // Pools, counter and presenter go with the old world, so they are spawned anew after each
        // restart.
        Restart();
        Spawn(R"({"Children": [
            {"PoolManager": {"CollectibleUI": {"m_Size": 8, "m_Template": "ui/coins/Icon.json"},
                             "EarnMessage": {"m_Size": 1, "m_Template": "ui/coins/EarnMessage.json"}}},
            {"Template": "scenes/HUD.json", "Children": [{"Template": "ui/coins/Counter.json"}]},
            {"RectTransform": {}, "Canvas": {"Mode": "World"}, "CollectablePresenter": {}}]})");
    }

    CollectableSender* send(int i_Amount, std::string_view i_Count = TenIcons)
    {
        // The text passes through fmt::format, so literal braces are doubled and the single {}
        // takes i_Count. Icons leave 0.05 s apart; with ten of them the last one leaves after 0.45
        // s.
        auto* sender = Spawn(fmt::format(R"({{"RectTransform": {{}},
            "CollectableSender": {{"m_IsOverrideAnimData": true, "m_IsDecreaseSendAmount": true, "m_OverrideAnimData":
                {{"LinearAnimMode": {{{}, "DelayBetween": 0.05, "FinalAnimData": {{"Duration": 0.2}}}}}}}},
            "Children": [{{"Name": "Collectable Text", "Text": ""}}, {{"Name": "Collectable Icon"}}]}})",
                                         i_Count))
                           ->GetComponent<CollectableSender>();
        sender->Set(i_Amount);
        sender->Send([this] { ++m_Completions; });
        return sender;
    }

    static int balance() { return ::CollectableManager::Instance()->GetCollectable(eCollectableType::Coin); }
    static int iconsOut() { return PoolManager::Instance()->CollectibleUI.PoolActiveCount(); }
    static std::string textOf(const Component* i_Widget) { return i_Widget->GetComponentInChildren<Text>()->GetText(); }

    std::vector<int> m_Shares;
    int m_Completions = 0;
};

TEST_F(CoinsTest, IconsShareTheAmountAndCompleteOnce)
{
    constexpr std::string_view ByCost = R"("IsSpecificAmount": false, "ItemCost": 50, "MaxAmount": 3)";
    // The number of icons is the amount divided by ItemCost, at least 1 and at most MaxAmount: 120
    // / 50 gives 2, 1000 / 50 gives 20 and is cut to 3, 30 / 50 gives 0 and becomes 1. Shares
    // round down and the last icon takes the rest, as in 333, 333, 334. Even an amount of 0 sends
    // its icons and completes.
    const std::tuple<int, std::string_view, std::vector<int>> cases[] = {
        {120, ByCost, {60, 60}},
        {1000, ByCost, {333, 333, 334}},
        {30, ByCost, {30}},
        {70, R"("IsSpecificAmount": false)", {70}},
        {2, R"("SendAmount": 3)", {0, 0, 2}},
        {0, R"("SendAmount": 3)", {0, 0, 0}},
        {40, R"("SendAmount": 0)", {40}},
    };
    for (const auto& [amount, count, shares] : cases)
    {
        SCOPED_TRACE(amount);
        send(amount, count);
        RunFor(1.5f);
        EXPECT_EQ(std::exchange(m_Shares, {}), shares);
        EXPECT_EQ(std::exchange(m_Completions, 0), 1);
        // The plain number matches because the balance only grows to 1262 over these cases; 12,500
        // would be shortened to 12.5k.
        EXPECT_EQ(textOf(Scene::Find<CollectableUpdater>()), std::to_string(balance()));
        EXPECT_EQ(iconsOut(), 0);
    }
}

TEST_F(CoinsTest, OverlappingSendsKeepTheirOwnSumsAndOutliveTheirScreen)
{
    CollectableSender* sender = send(100);
    // The first of ten icons leaves within Send itself, so the label has already dropped by its
    // share of 10.
    EXPECT_EQ(textOf(sender), "90");
    RunFor(0.3f);
    sender->Set(55);
    // Adding 10 instead of 1 tells the callbacks apart: 11 means that each ran once, while 2 or 20
    // would mean that one ran twice.
    sender->Send([this] { m_Completions += 10; });
    sender->GetSceneObject()->SetActive(false);
    RunFor(2.0f);
    EXPECT_EQ(balance(), 155);
    EXPECT_EQ(m_Shares.size(), 20u);
    EXPECT_EQ(m_Completions, 11);
}

TEST_F(CoinsTest, WhatIsInFlightIsCreditedOnceAtAResetInAnyFrame)
{
    // Resets fall from before the first frame up to frame 45, to hit icons that are waiting,
    // flying or landed. Ten icons carry 45 each and the last 52, so a lost or doubled share shows
    // in the sum.
    for (int frames = 0; frames < 48; frames += 3)
    {
        const int before = balance();
        send(457);
        Step(frames);
        GameManager::Instance()->ResetGame();
        EXPECT_EQ(balance(), before + 457) << frames;
        RunFor(1.5f);
        // Checked again after the flight time, since an icon that outlived the reset would credit
        // its share a second time.
        EXPECT_EQ(balance(), before + 457) << frames;
        EXPECT_EQ(std::exchange(m_Completions, 0), 1);
        EXPECT_EQ(iconsOut(), 0);
    }
}

TEST_F(CoinsTest, WhatIsInFlightAtQuitIsThereAtTheNextStart)
{
    send(457);
    RunFor(0.35f);
    // Makes sure that the restart really cuts the flight in two: some coins have landed and some
    // have not.
    ASSERT_THAT(balance(), testing::AllOf(testing::Gt(0), testing::Lt(457)));
    start();
    EXPECT_EQ(balance(), 457);
}

TEST_F(CoinsTest, AStoredAmountInFlightBelowZeroTakesNothingAndGoes)
{
    // The smallest int is tried as well because it has no positive counterpart, so code that
    // negates it would overflow.
    for (const int stored : {-5, std::numeric_limits<int>::min()})
    {
        ::CollectableManager::Instance()->SetCollectable(eCollectableType::Coin, 40);
        Store::SetInt("CoinInFlight", stored);
        start();
        RunFor(0.1f);
        EXPECT_EQ(balance(), 40) << stored;
        EXPECT_FALSE(Store::HasKey("CoinInFlight")) << stored;
    }
}

TEST_F(CoinsTest, WithNoPoolOrNoCounterTheAmountIsCreditedAtOnce)
{
    DestroyNow(PoolManager::Instance()->GetSceneObject());
    // No frame runs between these sends and the checks, so the amounts must arrive within Send,
    // each as one share instead of ten.
    send(30);
    DestroyNow(Scene::Find<CollectableUpdater>()->GetSceneObject());
    send(12);
    EXPECT_EQ(m_Shares, (std::vector{30, 12}));
    EXPECT_EQ(m_Completions, 2);
}

TEST_F(CoinsTest, CoinsLeaveFromAScreenPointAndEndWithTheCompleteHaptic)
{
    CollectablePresenter::Instance()->SendCollectables(eCollectableType::Coin, 5, eCollectableSendAnimType::Default,
                                                       {120.0f, 300.0f, 0.0f}, true);
    // Read before any frame passes, while the icon is still at its starting point.
    EXPECT_LT(Distance(Scene::Find<CollectableUI>()->GetTransform()->Position(), {120.0f, 300.0f, 0.0f}), 0.01f);
    RunFor(1.5f);
    EXPECT_EQ(balance(), 5);
    EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::MediumImpact);
}

TEST_F(CoinsTest, SpendingBurstsIconsThatCreditNothing)
{
    ::CollectableManager::Instance()->SetCollectable(eCollectableType::Coin, 12'700);
    // Lets the rise to 12,700 play out first, so the icons counted below belong to the spending.
    RunFor(1.0f);
    ::CollectableManager::Instance()->SubtractCollectable(eCollectableType::Coin, 200);
    RunFor(0.3f);
    EXPECT_EQ(iconsOut(), 4);
    RunFor(1.0f);
    EXPECT_EQ(iconsOut(), 0);
    EXPECT_EQ(textOf(Scene::Find<CollectableUpdater>()), "12.5k");
}

TEST_F(CoinsTest, AnEarnMessageRisesWithParticlesAndReturnsToItsPool)
{
    const std::tuple<int, std::string_view, size_t> cases[] = {{1, "+1", 1}, {50, "+50", 3}, {12'000, "+12k", 10}};
    for (const auto& [amount, text, particles] : cases)
    {
        // The message starts at height 1, so a height above 1.3 shows that it has risen. It has to
        // be back in its pool 1.05 s after the call, before the next case asks for one.
        CollectablePresenter::Instance()->ShowEarnMessage(eCollectableType::Coin, amount,
                                                          eCollectableEarnMessageAnimType::Default, Up);
        RunFor(0.3f);
        const auto* message = Scene::Find<CollectableEarnMessage>();
        EXPECT_EQ(textOf(message), text);
        EXPECT_GT(message->GetTransform()->Position().y, 1.3f);
        EXPECT_EQ(message->GetComponentInChildren<ParticleSystem>()->Particles().size(), particles);
        RunFor(0.75f);
        EXPECT_EQ(PoolManager::Instance()->EarnMessage.PoolActiveCount(), 0);
    }
    // The messages only announce amounts; none of the three was credited.
    EXPECT_EQ(balance(), 0);
}
}

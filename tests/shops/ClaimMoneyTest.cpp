/*
 * Checks in a single test how a claim's amount follows a moving pointer, and what a failed and a
 * successful video do to it.
 */
#include "shops/coins/ClaimMoney.h"
#include "engine/ui/Text.h"
#include "loadout/coins/CollectableManager.h"
#include "services/ads/RVButton.h"
#include "support/WorldTest.h"

namespace
{
using ClaimMoneyTest = WorldTest;

TEST_F(ClaimMoneyTest, TheAmountFollowsThePointerUntilAVideoClaimsIt)
{
    // The pointer slides 100 units a second from -200.
    auto* claim = Spawn(R"({"RectTransform": {}, "CollectableSender": {},
        "ClaimMoney": {"m_Button": "Button", "m_CoinSender": ".", "m_PointerMover": "Pointer", "m_Ranges":
            [{"m_MinMax": [0, 50], "m_Multiplier": 5}, {"m_MinMax": [0, 150], "m_Multiplier": 2}]},
        "Children": [{"Name": "Button", "RVButton": {}}, {"Name": "Collectable Text", "Text": ""}, {"Name": "Collectable Icon"},
            {"Name": "Pointer", "RectTransform": {"Position": [-200, 0]},
             "Mover": {"IsLocal": true, "FinalPosition": [200, 0, 0], "Duration": 4}}]})")
                      ->GetComponent<ClaimMoney>();
    auto* button = claim->GetComponentInChildren<RavixSDK::RVButton>();
    const auto shownAfter = [&](float i_Seconds) {
        RunFor(i_Seconds);
        return claim->GetComponentInChildren<Text>()->GetText();
    };
    std::string calls;
    claim->Initialize([&] { calls += "won "; }, [&] { calls += "failed "; }, [&] { calls += "landed "; });

    button->SetInteractivity(true);
    EXPECT_EQ(shownAfter(0.2f), "90");
    // The base amount is 90. After 0.2 s the pointer is at -180, outside both ranges, and after 1
    // s at -100, where its distance of 100 falls in the x2 range: 180.
    EXPECT_EQ(shownAfter(0.8f), "180");
    button->OnRVFailed.Raise();
    button->SetInteractivity(false);
    EXPECT_EQ(shownAfter(0.8f), "180");

    button->OnRVSuccess.Raise();
    button->SetInteractivity(true);
    // The pointer went on to -20 while the button was off, so the success claims 90 x 5 = 450. Two
    // seconds later it is at 180, where an amount still following it would read 90.
    EXPECT_EQ(shownAfter(2.0f), "450");
    EXPECT_EQ(CollectableManager::Instance()->GetCollectable(eCollectableType::Coin), 450);
    EXPECT_EQ(calls, "failed landed won ") << "with no counter the coins land at once";
}
}

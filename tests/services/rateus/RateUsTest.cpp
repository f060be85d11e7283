/*
 * Checks when the rating screen is offered and what its buttons lead to. Start builds a world with
 * the manager and the screen, and Offers raises a level event and tells whether the screen is open
 * afterwards. The tests close the screen between two offers, since one left open would count as
 * offered again.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/storage/StorageManager.h"
#include "services/ServicesTest.h"
#include "services/rateus/RateUsManager.h"

using namespace RavixSDK;

namespace
{
class RateUs : public ServicesTest
{
protected:
    void Start(std::string_view i_Delivery = "LevelComplete")
    {
        Restart();
        // The doubled braces become single ones in the JSON, and the last pair takes the delivery
        // type.
        Spawn(fmt::format(R"({{"RateUsManager": {{"m_RateUsData": {{"m_DeliveryType": "{}"}}}}}})", i_Delivery));
        Spawn(
            R"({"RectTransform": {}, "MenuScreenRefs": {}, "Children": [{"Template": "screens/Screen_RateUs.json"}]})");
    }

    bool Offers(int i_Level, const GameManagerBase::LevelEvent& i_Event = GameManagerBase::OnLevelCompleted)
    {
        RunFor(0.3f);
        StorageManager::Instance()->SetCurrentLevel(i_Level);
        i_Event.Raise();
        return Scene::FindObject("Screen_RateUs")->IsActiveSelf();
    }
};
}

TEST_F(RateUs, EachListedLevelOffersItOnceOnItsOwnOccasion)
{
    Start("LevelLoad");
    // Level 13 is marked as used, and its mark contains a 3. Level 3 must still be offered, so the
    // underscores have to count in the search.
    Store::SetString("UsedLevels", "_13_");
    // The right level on the wrong occasion, followed by the right occasion on a level that isn't
    // listed.
    EXPECT_FALSE(Offers(3));
    EXPECT_FALSE(Offers(4, GameManagerBase::OnLevelLoaded));
    EXPECT_TRUE(Offers(3, GameManagerBase::OnLevelLoaded));
    Click("Maybe Later Button");
    EXPECT_FALSE(Offers(3, GameManagerBase::OnLevelLoaded));
    EXPECT_EQ(RateUsManager::Instance()->UsedLevels(), "_13__3_");
}

// The star pressed last counts, so a 4 after a 5 opens no store page. Yes and No both end the
// asking, and Maybe Later leaves it open for level 8.
TEST_F(RateUs, OnlyAYesWithFiveStarsOpensTheStoreAndOnlyLaterAsksAgain)
{
    const struct
    {
        std::vector<std::string_view> Clicks;
        size_t StorePages;
        bool AsksAgain;
    } cases[] = {{{"Star 5", "Yes Button"}, 1, false},
                 {{"Star 5", "Star 4", "Yes Button"}, 0, false},
                 {{"Star 5", "No Button"}, 0, false},
                 {{"Star 5", "Maybe Later Button"}, 0, true}};
    for (const auto& each : cases)
    {
        Start();
        ASSERT_TRUE(Offers(3));
        for (const std::string_view button : each.Clicks)
            Click(button);
        EXPECT_EQ(Device::OpenedUrls().size(), each.StorePages);
        // The case that asks again has to stay last, because the click after the loop needs the
        // screen it leaves open.
        EXPECT_EQ(Offers(8), each.AsksAgain);
    }

    // The stars of the last showing don't count.
    Click("Yes Button");
    EXPECT_TRUE(Device::OpenedUrls().empty());
}

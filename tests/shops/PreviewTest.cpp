#include "fighters/combat/strike/Strike.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "loadout/managers/DeckManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "shops/preview/PreviewCharacter.h"
#include "support/SavedGameTest.h"

#include <gmock/gmock.h>

using Ravix::Game::Entities::Characters::Previews::PreviewCharacter;
using Ravix::Game::Shops::Decks::DeckManager;
using Ravix::Game::Shops::FightCards::FightCardShopManager;
using testing::HasSubstr;

namespace
{
class FighterPreview : public SavedGameTest
{
protected:
    /// The names of the strikes that the fighter begins in that time.
    std::string Watch(float i_Seconds)
    {
        std::string strikes;
        const Asset* playing = nullptr;
        for (float time = 0.0f; time < i_Seconds && m_Game->Step(); time += m_Game->FrameTime())
        {
            const Asset* strike = Scene::Find<PreviewCharacter>()->StateMachine()->GetStrike();
            if (strike != std::exchange(playing, strike) && strike)
                strikes += strike->Name() + " ";
        }
        return strikes;
    }
};
}

TEST_F(FighterPreview, PlaysTheDecksComboWhileTheDeckIsOpen)
{
    StartGame({{"HighScoreLevel", 2}});
    ASSERT_TRUE(Play("tap Card Slot"));
    EXPECT_EQ(Watch(2.0f), "");

    ASSERT_TRUE(Play("tap Deck Button\nwait 20"));
    EXPECT_THAT(Watch(8.0f), HasSubstr("Punch_ST_001 Punch_ST_002 Punch_ST_006 Punch_TD_001 Punch_ST_001"));
    const Vector3 stand = Scene::FindObject("Set/Environment")->GetTransform()->Position();
    EXPECT_LT(glm::distance(Scene::Find<PreviewCharacter>()->GetTransform()->Position(), stand), 1.0f);

    FightCardShopManager::Instance()->setSelectedItem("Prop_ST_001");
    DeckManager::Instance()->SaveDeck(DeckManager::Instance()->GetDecks()[1]);
    EXPECT_THAT(Watch(5.0f), HasSubstr("Punch_ST_001 Prop_ST_001 Punch_ST_006 Punch_TD_001"));

    DeckManager::Instance()->UpdateDeck();
    DeckManager::Instance()->CloseDeck();
    EXPECT_EQ(Watch(3.0f), "");
}

TEST_F(FighterPreview, LeavesNothingBehindHoweverSoonTheShopCloses)
{
    StartGame({{"HighScoreLevel", 2}});
    FightCardShopManager& shop = *FightCardShopManager::Instance();
    for (int frames = 0; frames < 6; ++frames)
    {
        shop.OpenShop();
        shop.OpenShop();
        DeckManager::Instance()->OpenDeck(Ravix::Game::Shops::Decks::eDeckState::Idle);
        for (int i = 0; i < frames; ++i)
            ASSERT_TRUE(m_Game->Step());
        DeckManager::Instance()->CloseDeck();
        shop.CloseShop();
        ASSERT_TRUE(m_Game->Wait(0.2f));
        EXPECT_EQ(Scene::Find<PreviewCharacter>(true), nullptr) << frames;
    }
}

/*
 * Checks the fighter that stands beside the shops: that it plays the deck's strikes while the deck
 * is open, that the stats card does not hide its weapon, and that it is gone after the shop
 * closes. The tests step the game frame by frame and look at the scene between steps, because a
 * check at the end alone would miss a strike or a weapon covered in passing. The first and last
 * tests work the deck through its managers as well as by taps.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "loadout/managers/DeckManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "loadout/previews/PreviewWeapon.h"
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
        // Ends early if a step fails, so the text then holds only the strikes seen up to that
        // point.
        for (float time = 0.0f; time < i_Seconds && m_Game->Step(); time += m_Game->FrameTime())
        {
            const Asset* strike = Scene::Find<PreviewCharacter>()->StateMachine()->GetStrike();
            // Compares this frame's strike with the last one and stores it in the same step, so a
            // strike that lasts many frames is written once. The pause between strikes is null and
            // adds nothing, and a strike already under way in the first frame counts.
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
    // The first strike appears again after the fourth, which shows that the combo starts over.
    EXPECT_THAT(Watch(8.0f), HasSubstr("Punch_ST_001 Punch_ST_002 Punch_ST_006 Punch_TD_001 Punch_ST_001"));
    const Vector3 stand = Scene::FindObject("Set/Environment")->GetTransform()->Position();
    // By now the fighter has been striking for more than 20 seconds, so even a small drift in each
    // round would have carried it away.
    EXPECT_LT(glm::distance(Scene::Find<PreviewCharacter>()->GetTransform()->Position(), stand), 1.0f);

    // SaveDeck is given only the slot and takes the selected card, so the selection has to come
    // first. Index 1 is the second slot, and the running combo must pick up the change without
    // reopening the deck.
    FightCardShopManager::Instance()->setSelectedItem("Prop_ST_001");
    DeckManager::Instance()->SaveDeck(DeckManager::Instance()->GetDecks()[1]);
    EXPECT_THAT(Watch(5.0f), HasSubstr("Punch_ST_001 Prop_ST_001 Punch_ST_006 Punch_TD_001"));

    DeckManager::Instance()->UpdateDeck();
    DeckManager::Instance()->CloseDeck();
    EXPECT_EQ(Watch(3.0f), "");
}

TEST_F(FighterPreview, TheStatsCardLeavesTheWeaponInViewOnEveryShapeOfScreen)
{
    StartGame({{"HighScoreLevel", 12}});
    ASSERT_TRUE(Play("tap Weapon Slot\nwait 1"));
    const auto* fighter = Scene::Find<Ravix::Game::Weapons::PreviewWeapon>();
    const SceneObject* card = UiProbe::Find("Stats");
    ASSERT_TRUE(fighter && card && Camera::Main());

    // The share of the weapon's points that the card covers now. The weapon hangs on a bone, unskinned.
    std::vector<Vector3> points;
    const auto covered = [&] {
        // Vertices are appended, so the last frame's points must go first.
        points.clear();
        for (MeshRenderer* part : fighter->GetComponentsInChildren<MeshRenderer>())
            if (!dynamic_cast<SkinnedMeshRenderer*>(part))
                part->AppendWorldVertices(points);
        // Read anew on each call, as the card's place depends on the screen size set in the loop
        // below.
        const Rect under = RectTransform::Of(*card)->ScreenRect();
        const auto isUnder = [&](const Vector3& i_Point) {
            return under.Contains(Vector2(Camera::Main()->WorldToScreenPoint(i_Point)));
        };
        // With no points at all the plain division would be 0 / 0.
        return Math::SafeDivide(float(std::ranges::count_if(points, isUnder)), float(points.size()));
    };
    struct Case
    {
        Vector2Int Size;
        float MostWhileChanging; ///< As the hand swings from one weapon's pose to the next.
    };
    // At 9:16 the card can go no further from the fighter, and the swing passes under it; a glove's edge touches it.
    for (const auto& [size, mostWhileChanging] : {Case{{540, 1260}, 0.0f}, {{540, 960}, 1.0f}, {{768, 1024}, 0.15f}})
        for (const std::string_view tab : {"Good", "Rare", "Epic", "Mythic"})
            for (const std::string_view tile : {"Tile 1", "Tile 2"})
            {
                Screen::SetSize(size);
                ASSERT_TRUE(Play(fmt::format("tap {} Tab\nwait 0.3", tab)));
                // A tab may have no second tile, or one that can't be tapped; such a pair is
                // passed over, not failed.
                if (!UiProbe::Find(fmt::format("Grid/{}", tile)) || !Play(fmt::format("tap Grid/{}", tile)))
                    continue;
                float whileChanging = 0.0f;
                float posed = 0.0f;
                for (int frame = 0; frame < 120 && m_Game->Step(); ++frame)
                {
                    // The first 60 frames count as the swing and the next 60 as the settled pose,
                    // each keeping its worst frame. The limit of 1 for 540 x 960 allows anything
                    // during the swing, but the pose must stay under one percent on each size.
                    float& worst = frame < 60 ? whileChanging : posed;
                    worst = std::max(worst, covered());
                }
                EXPECT_LE(whileChanging, mostWhileChanging) << size.x << "x" << size.y << ", " << tab << " " << tile;
                EXPECT_LT(posed, 0.01f) << size.x << "x" << size.y << ", " << tab << " " << tile;
            }
}

TEST_F(FighterPreview, LeavesNothingBehindHoweverSoonTheShopCloses)
{
    StartGame({{"HighScoreLevel", 2}});
    FightCardShopManager& shop = *FightCardShopManager::Instance();
    // The first pass closes everything before a single frame has run, and each later pass waits
    // one frame more, so the closing meets the preview at different stages of being set up.
    for (int frames = 0; frames < 6; ++frames)
    {
        shop.OpenShop();
        // Opened twice on purpose: if the second call made another fighter, closing once could
        // leave one behind.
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

/*
 * Tries out the development helpers on shipped content and on small spawned scenes: commands,
 * weapon copies, the search for a free direction and the catalogue of clips in use. Errors are
 * taken and compared where a helper is expected to log them.
 */
#include "devtools/trials/AnimationCatalog.h"
#include "devtools/trials/CommandRunner.h"
#include "devtools/trials/DirectionTrials.h"
#include "devtools/trials/ValueTrials.h"
#include "devtools/trials/WeaponCopyTrial.h"
#include "engine/animation/AnimationClip.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace
{
using TrialsTest = WorldTest;

Handle<AnimationClip> Clip(std::string_view i_Name)
{
    return Resources::Load<AnimationClip>(fmt::format("clips/{}.clip.glb", i_Name));
}
}

TEST_F(TrialsTest, TheTrialSceneRunsItsCommandsAndCopiesItsWeapon)
{
    const SceneObject* trials = Instantiate(Resources::Load<SceneObject>("devtools/Trials.json"));
    trials->GetComponentInChildren<CommandRunner>()->run();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Called"));
    EXPECT_EQ(trials->GetComponentInChildren<Test3>()->m_Rounded(), 2.2f);

    // The colons are needed: inside a fixture, plain Test would name the GoogleTest base class.
    auto* copier = trials->GetComponentInChildren<::Test>();
    copier->instantiate();
    copier->addCombobs();
    // Combos are added to the copy alone, so the original must keep its three.
    EXPECT_EQ(copier->InstanciatedAsset->GetComboTree()->ComboLength(), 1);
    EXPECT_EQ(copier->OriginlAsset->GetComboTree()->ComboLength(), 3);
}

TEST_F(TrialsTest, TheFreeDirectionIsTheOneWithoutAWall)
{
    const auto* probe = Spawn(R"({"Test6": {"obstacleMask": ["Default"]}})")->GetComponent<Test6>();
    const auto wall = [this](std::string_view i_Center) {
        Spawn(fmt::format(R"({{"BoxCollider": {{"Center": [{}], "Size": 1}}}})", i_Center));
    };
    // Walls ahead, behind and to the right leave only the left open. Once that is closed too, the
    // answer is the zero vector.
    for (const char* center : {"0, 0, 2", "0, 0, -2", "2, 0, 0"})
        wall(center);
    EXPECT_EQ(probe->FreeDirection(Zero), Left);
    wall("-2, 0, 0");
    EXPECT_EQ(probe->FreeDirection(Zero), Zero);
}

TEST_F(TrialsTest, TheCatalogueKnowsTheWeaponsClips)
{
    auto* catalogue = Resources::Load<Ravix::Game::Helpers::AnimationCatalog>("devtools/AnimationCatalog.json");
    std::array combo{Clip("Staff_Super_1"), Clip("Staff_Super_2"), Clip("Staff_Super_3")};
    EXPECT_TRUE(catalogue->IsComboUsed(combo));
    // A combo counts only at full length and in its own order, so the first two clips, or the same
    // three with two swapped, are not found.
    EXPECT_FALSE(catalogue->IsComboUsed(std::span(combo).first(2)));
    std::swap(combo[0], combo[1]);
    EXPECT_FALSE(catalogue->IsComboUsed(combo));

    EXPECT_FALSE(catalogue->isTakeDownUsed(Clip("Roll")));
    EXPECT_TRUE(catalogue->isTakeDownUsed(Clip("Guitar_TakeDown")));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Guitar"));
}

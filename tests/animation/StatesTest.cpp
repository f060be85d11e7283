/*
 * Checks the states that play on numbered layers below the gestures, and the phases and path
 * helpers that go with them. As with gestures, clips of known head values are played and the head
 * is read after each frame. Set plays a bare clip on a layer, WriteState makes a state asset with
 * a controller of its own, and Celebration holds a state as authored data would.
 */
#include "AnimatedFighterTest.h"

#include "animation/data/TAnimationState.h"
#include "animation/players/AnimationStateData.h"
#include "animation/players/PlayStateAnimation.h"
#include "engine/animation/BodyMask.h"
#include "engine/animation/controller/AnimatorController.h"
#include "engine/core/Allocations.h"

#include <filesystem>

namespace
{
class StatesTest : public AnimatedFighterTest
{
protected:
    void Set(AnimationClip* i_Clip, int i_Layer, float i_Weight = 1, float i_In = 0, float i_Out = 0)
    {
        // A bare clip has no exit to wait for, so its task is expected to be done as soon as the
        // call returns.
        EXPECT_TRUE(States().SetState(i_Clip, nullptr, i_Layer, Blend, {0, 1, i_Weight, i_In, i_Out}).IsDone());
    }

    // Writes a state whose controller swaps the locomotion clips for flat ones: idle holds the
    // head at 2 and move at 6, so a reading tells which one plays. The members are put in front of
    // a comma, so they must not be empty or end in one.
    TAnimationState* WriteState(std::string_view i_Members)
    {
        WriteContent("State.json", fmt::format(R"({{"$type": "LocomotiveState", {}, "m_OverrideController":
            {{"$type": "OverrideController", "Base": "animation/Locomotion.json",
              "Clips": {{"Base_Idle": "Still2.json", "Base_Move": "Still6.json"}}}}}})",
                                               i_Members));
        Still(2), Still(6);
        return Resources::Load<TAnimationState>("State.json");
    }
};

struct Celebration : Component
{
    static void Describe(Fields<Celebration>& i_Fields) { i_Fields.Add("Data", &Celebration::Data); }

    Ravix::Game::Datas::AnimationStateData Data;
};
REGISTER_TYPE_AS(Celebration, "TestCelebration");
}

TEST_F(StatesTest, LayersStackInAscendingOrderHoweverTheyAreSetAndGesturesLieAbove)
{
    AnimationClip* clips[] = {Still(16), Still(32), Still(64)};
    AnimationClip* gesture = Still(2);
    std::array order{0, 1, 2};
    do
    {
        // Clears the layers of the round before, so that each of the six orders starts from the
        // base pose.
        m_Controller->Initialize(m_Character);
        for (const int layer : order)
            Set(clips[layer], layer, 0.5f);
        ExpectHead({42}); // 0, 8, 20, 42: half way to each in turn.
        Gestures().CrossFade(gesture, nullptr, Blend, {0, 1, 1, false, 0.1f, 0}, true);
        // The gesture lies over the mix of all three layers: (42 + 2) / 2 = 22 at half weight,
        // then its own 2.
        ExpectHead({22, 2});
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(StatesTest, ANewStateReplacesItsLayersOldAndTheLayerIsFreeOnceTheLastHasGone)
{
    EXPECT_TRUE(States().IsAvailable(0));
    Set(Still(4), 0);
    Frames(1);
    const int nodes = NodeCount();
    Set(Still(8), 0, 1, 0.2f, 0.1f);
    // A null clip is ignored: the state before it goes on fading in, from 4 to 8 by 1 a frame.
    Set(nullptr, 0);
    ExpectHead({5, 6, 7, 8, 8});
    EXPECT_EQ(NodeCount(), nodes);

    States().ChangeWeight(0, 0.5f, 0.2f);
    States().ChangeWeight(3, 0.5f, 0.2f);
    // The 0.2 s stand for a change of weight by 1, so a change by 0.5 takes two frames: 8, 6, 4.
    // Layer 3 is empty, and the call for it changes nothing.
    ExpectHead({6, 4, 4});

    States().ChangeWeight(0, 1, 0);
    States().Stop(0, 0.21f, 0.01f);
    ExpectHead({8, 8, 4, 0});
    // The head is back at 0, but the state holds its layer for one more frame.
    EXPECT_FALSE(States().IsAvailable(0));
    Frames(1);
    EXPECT_TRUE(States().IsAvailable(0));
}

TEST_F(StatesTest, AMaskedAdditiveStateAddsToItsPartOnly)
{
    Set(Still(4), 0);
    States().SetState(Slide("Nod", 10, 30), Resources::Load<BodyMask>("animation/UpperBody.json"), 1,
                      eBlendMode::Additive, {0, 1, 1, 0, 0});
    // An additive clip counts from its own start. Nod rises from 10 by 20 a second, so it adds 1
    // and then 2 to the 4 below, and not its 10. The foot lies outside the mask.
    ExpectHead({5, 6});
    EXPECT_NEAR(Foot(), 4, Tolerance);
}

TEST_F(StatesTest, AStateAssetComesAndGoesUnderItsEntryAndExitClipsAndFollowsTheAnimatorsParameters)
{
    Slide("Entry", 10, 10, 0.3f), Slide("Exit", 20, 20, 0.4f);
    TAnimationState* state = WriteState(R"("m_Entry": {"m_EntryClip": "Entry.json", "m_RootMotion": true},
                                           "m_Exit": {"m_ExitClip": "Exit.json"})");
    const Task<> task = States().SetState(StateData(state), 0, Blend, {0, 1, 1, 0.1f, 0});
    ExpectHead({5, 10});
    EXPECT_TRUE(m_Controller->IsUsingRootMotion());
    // The entry clip lasts 0.3 s, so frame 6 is the first to show the state itself, with the idle
    // clip's 2.
    ExpectHead({10, 10, 10, 2});
    m_Animator->SetFloat(NameHash("Speed"), 1);
    ExpectHead({6});

    States().Stop(0, 0, 0.1f);
    // The exit clip fades in over the move clip: (6 + 20) / 2 = 13, then 20. The last 0.1 s of its
    // 0.4 s are the fade-out, which begins in the sixth frame after the stop. The task stays open
    // until that is over.
    ExpectHead({13, 20});
    EXPECT_FALSE(task.IsDone());
    ExpectHead({20, 20, 20, 10, 0});
    EXPECT_TRUE(task.IsDone());
}

TEST_F(StatesTest, OnlyTheToolsWriteAStatesClipsIntoItsController)
{
    for (const bool isEditing : {false, true})
    {
        m_Options.IsEditing = isEditing;
        Restart();
        const AnimationClip* own = Still(9);
        TAnimationState* state = WriteState(R"("m_IdleClip": "Still9.json")");
        state->OnBeforeSave();
        // The file gives Base_Idle the clip Still2. OnBeforeSave puts the state's own Still9 in
        // its place, but only in the round with IsEditing set.
        EXPECT_EQ(state->StateController()->Override("Base_Idle") == own, isEditing);
    }
}

TEST_F(StatesTest, AuthoredStatesPlayFromABareReferenceOrTheFullRecord)
{
    Still(8);
    WriteState(R"("m_StateMask": "animation/UpperBody.json")");
    const SceneObject* holder = Spawn(R"({
        "TestCelebration": {"Data": {"m_State": "State.json"}},
        "PlayStateAnimation": {"m_StateData": {"m_AnimationClip": "Still8.json"}, "m_Layer": 1, "m_Weight": 0.5}})");
    holder->GetComponent<Celebration>()->Data.Play(nullptr);
    holder->GetComponent<Celebration>()->Data.Play(m_Controller);
    // The idle clip would move the foot to 2 as well; the state's mask keeps it at 0.
    ExpectHead({1, 2});
    EXPECT_NEAR(Foot(), 0, Tolerance);
    holder->GetComponent<PlayStateAnimation>()->Run(m_Controller);
    // Layer 1 lies at half weight over the state: 2 + (8 - 2) / 2 = 5.
    ExpectHead({5, 5});
}

TEST_F(StatesTest, PhasesMixTheLatestFramesRecordsWithTheFirstOnTop)
{
    Phases& phases = m_Controller->GetAnimationSystem().GetPhases();
    EXPECT_EQ(phases.Get(1), 0.5f);
    EXPECT_EQ(phases.Get(4), 0);
    EXPECT_EQ(phases.Get(-1), 0);
    phases.Set(0, 0.2f, 1);
    // The earlier record lies on top at full weight, so nothing of this 0.8 comes through.
    phases.Set(0, 0.8f, 0.5f);
    Frames(2);
    EXPECT_NEAR(phases.Get(0), 0.2f, Tolerance);

    WriteContent("Phased.json", R"({"$type": "StateMachineController", "Parameters": {"Phase-1": 1}, "States": [{}]})");
    States().SetState(Resources::Load<AnimatorController>("Phased.json"), nullptr, 0, Blend, {0, 1, 0.5f, 0, 0});
    Frames(2);
    EXPECT_NEAR(phases.Get(0), 0, Tolerance);
    // The new controller's 1 at weight 0.5 lies over the 0.5 of the fixture's controller: 0.5 +
    // 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(phases.Get(1), 0.75f, Tolerance);
}

TEST_F(StatesTest, PhasesTakeTheRecordsOfSeveralControllersWithoutAllocating)
{
    Phases phases;
    // Setup comes before the count; after it, eight records for each phase must fit without more
    // memory.
    phases.Setup({});
    const auto before = AllocationCount();
    for (int layer = 0; layer < 8; ++layer)
        for (int phase = 0; phase < AnimationSystemUtils::PHASE_COUNT; ++phase)
            phases.Set(phase, 0.5f, 1);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_NEAR(phases.Get(3), 0.5f, Tolerance);
}

TEST_F(StatesTest, TheToolsFindFoldersAndTheGameHasNone)
{
    const std::string folder = TempFolder() + "/b/Assets/Anim";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(TempFolder() + "/a");
    EXPECT_EQ(AnimationSystemUtils::searchDirectoryRecursively(TempFolder() + "/b", "Anim"), folder);
    EXPECT_FALSE(AnimationSystemUtils::searchDirectoryRecursively(TempFolder() + "/a", "Anim"));
    // The part from Assets on is kept, with forward slashes and one at the end. A path without
    // that folder gives no result.
    EXPECT_EQ(AnimationSystemUtils::convertPathToProjectFormat(R"(C:\Game\Assets\Anim)"), "Assets/Anim/");
    EXPECT_FALSE(AnimationSystemUtils::convertPathToProjectFormat("elsewhere"));
    EXPECT_EQ(TakeErrors().size(), 1u);

    EXPECT_EQ(AnimationSystemUtils::ANIMATORS_PATH(), "Resources/Art/Animator Controllers/");
    EXPECT_EQ(CountLogged("not supported on this platform"), 2);
}

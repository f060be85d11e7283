/*
 * Builds playable graphs by hand on a spawned model and checks the pose and root motion that come
 * out. Each frame runs from the output down through mixers and scripts to the clips, whose values
 * are blended on the way back up. The clips move bones by round numbers, so a wrong weight, time
 * or order shows in the head's or foot's coordinate. Changes to a graph are seen only after the
 * next Step.
 */
#include "engine/animation/graph/PlayableGraph.h"

#include "engine/animation/BodyMask.h"
#include "engine/animation/graph/AnimationOutput.h"
#include "engine/animation/graph/ClipNode.h"
#include "engine/animation/graph/LayerMixerNode.h"
#include "engine/animation/graph/ScriptNode.h"
#include "engine/core/Allocations.h"
#include "support/AnimationTest.h"

namespace
{
class PlayableGraphTest : public AnimationTest
{
protected:
    // The model comes first, since the output is bound to its animator. The graph owns the output
    // and the nodes; the tests hold plain pointers to them.
    PlayableGraphTest()
    {
        SpawnModel();
        m_Output = &m_Graph.CreateOutput("Output", *m_Animator);
        m_Graph.Play();
    }

    ClipNode* Node(AnimationClip* i_Clip) { return &m_Graph.Create<ClipNode>(i_Clip); }

    template <class Mixer>
    Mixer& Show(AnimationClip* i_First, AnimationClip* i_Second)
    {
        // Inputs start with a weight of 1, which the tests rely on wherever they set none.
        Mixer& mixer = m_Graph.Create<Mixer>(2);
        mixer.Connect(0, Node(i_First));
        mixer.Connect(1, Node(i_Second));
        m_Output->SetSource(&mixer);
        return mixer;
    }

    PlayableGraph m_Graph{"Test"};
    AnimationOutput* m_Output;
};

struct Script : NodeBehaviour
{
    explicit Script(std::function<void(ScriptNode&)> i_Prepare) : Prepare(std::move(i_Prepare)) {}
    // Called before the first frame, so that Prepare has a node to work on.
    void OnNodeCreated(ScriptNode& i_Node) override { Node = &i_Node; }
    void OnPrepareFrame() override { Prepare(*Node); }

    std::function<void(ScriptNode&)> Prepare;
    ScriptNode* Node = nullptr;
};

AnimationClip* Turning(const char* i_Bone, const Quaternion& i_From, const Quaternion& i_To, const Vector3& i_Travel,
                       bool i_IsLooping)
{
    // The key times 0 and 1 make a clip of one second that turns and moves a single bone evenly.
    const BoneTrack track{NameHash(i_Bone), {{0.0f, 1.0f}, {Zero, i_Travel}}, {{0.0f, 1.0f}, {i_From, i_To}}};
    return Resources::Create<AnimationClip>(std::vector{track}, i_IsLooping);
}
}

TEST_F(PlayableGraphTest, AMixerGivesTheWeightedMeanAndFillsUpWithTheRestPose)
{
    MixerNode& mixer = Show<MixerNode>(Still(4), Still(8));
    // Weights above 1 in total are scaled down, so 2 and 2 give 24 / 4 = 6. Below 1 the rest pose,
    // at 0, fills the gap: 0.25 * 4 + 0.25 * 8 = 3.
    const float rows[][3] = {{1, 0, 4}, {0.75f, 0.25f, 5}, {2, 2, 6}, {0.25f, 0.25f, 3}, {0, 0, 0}};
    for (const auto& [first, second, expected] : rows)
    {
        mixer.SetInputWeight(0, first);
        mixer.SetInputWeight(1, second);
        Step();
        EXPECT_NEAR(Head(), expected, Tolerance) << first << " and " << second;
    }
}

TEST_F(PlayableGraphTest, ALayerReplacesOrAddsWithinItsMask)
{
    // The second mask takes everything from the root down but leaves out the neck and what hangs
    // on it.
    BodyMask upperBody({"Spine"}), headless({"Root"}, {"Neck"});
    const struct
    {
        bool IsAdditive;
        float Weight;
        BodyMask* Mask;
        float Head, Foot, Travel;
    } rows[] = {{false, 1, nullptr, 12, 12, 1},   {false, 0.25f, nullptr, 6, 6, 0.25f},
                {false, 1, &upperBody, 12, 4, 0}, {false, 0.5f, &headless, 4, 8, 0.5f},
                {true, 1, nullptr, 6, 6, 1},      {true, 0.5f, &upperBody, 5, 4, 0}};

    AnimationClip* base = Still(4);
    // After 0.1 s the layer is at 12 and has travelled 1. Replacing at a quarter gives 4 + 8 / 4 =
    // 6. Adding counts from the layer's own first frame, 12 - 10 = 2, which also makes 6. A mask
    // without the root lets no travel through.
    AnimationClip* layer = Slide("Layer", 10, 30, 1, false, 10);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(&row - rows);
        LayerMixerNode& mixer = Show<LayerMixerNode>(base, layer);
        mixer.SetLayerAdditive(1, row.IsAdditive);
        mixer.SetInputWeight(1, row.Weight);
        mixer.SetLayerMask(1, row.Mask);
        Step(1, 0.1f);
        EXPECT_NEAR(Head(), row.Head, Tolerance);
        EXPECT_NEAR(Foot(), row.Foot, Tolerance);
        EXPECT_NEAR(m_Animator->DeltaPosition().z, row.Travel, Tolerance);
    }
}

TEST_F(PlayableGraphTest, RotationsBlendTheShortWayAndAddInTheBonesOwnSpace)
{
    // The two are 20 degrees apart by way of 180, though the plain mean of their angles would be
    // 0.
    const Quaternion left = AngleAxis(170, Up), right = AngleAxis(-170, Up);
    const Transform* head = m_Animator->GetBone(eHumanBone::Head);
    AnimationClip* base = Turning("Head", left, left, Zero, false);

    Show<MixerNode>(base, Turning("Head", right, right, Zero, false));
    Step();
    EXPECT_LT(Angle(head->LocalRotation(), AngleAxis(180, Up)), 0.1f);

    // Only the layer's turn since its first frame is added, so its starting angle leaves no trace.
    // After half a second that is 30 of the 60 degrees, applied on the right-hand side of the base
    // rotation and so in the bone's own axes.
    Show<LayerMixerNode>(base, Turning("Head", right, right * AngleAxis(60, Right), Zero, false))
        .SetLayerAdditive(1, true);
    RunFor(0.5f, 0.125f);
    EXPECT_LT(Angle(head->LocalRotation(), left * AngleAxis(30, Right)), 0.1f);
}

TEST_F(PlayableGraphTest, RootMotionCrossesALoopsEndInWorldSpaceAndMovesNothing)
{
    m_Animator->GetTransform()->SetRotation(AngleAxis(90, Up));
    m_Animator->GetTransform()->SetLocalScale(One * 2.0f);
    ClipNode* run = Node(Slide("Run", 0, 1, 1, true, 3));
    // 0.95 + 0.2 passes the end and lands at 0.15. The travel does not jump back with it: 0.2 * 3
    // = 0.6, doubled by the scale to 1.2 and turned from forward to right. It is only reported;
    // the root bone stays put.
    run->SetPlayTime(0.95);
    m_Output->SetSource(run);
    Step(1, 0.2f);

    EXPECT_NEAR(Head(), 0.15f, Tolerance);
    EXPECT_LT(Distance(m_Animator->DeltaPosition(), Right * 1.2f), Tolerance);
    EXPECT_EQ(m_Animator->GetSceneObject()->FindDescendant(RootBoneName)->GetTransform()->Position(), Zero);
}

TEST_F(PlayableGraphTest, TurningRootMotionAddsUpLoopByLoop)
{
    // Each loop goes a metre ahead and turns right, so four of them walk round a square.
    const AnimationClip* corner = Turning(RootBoneName, Identity, AngleAxis(90, Up), Forward, true);
    EXPECT_LT(Distance(corner->Travel(0, 2).Position, Forward + Right), Tolerance);
    // Going backwards undoes the loop as seen from its end, where the model faces right and its
    // starting point lies on its right-hand side.
    EXPECT_LT(Distance(corner->Travel(1, 0).Position, Right), Tolerance);

    RootMotion walked;
    // Steps of 3/11 cross the loop ends in mid-frame. The parts must still chain to three whole
    // loops: forward, right and back, which ends one metre to the right.
    for (int frame = 0; frame < 11; ++frame)
        walked = Chain(walked, corner->Travel(frame * 3.0 / 11, (frame + 1) * 3.0 / 11));
    EXPECT_LT(Distance(walked.Position, Right), Tolerance);
    EXPECT_LT(Angle(walked.Rotation, AngleAxis(270, Up)), 0.1f);
}

TEST_F(PlayableGraphTest, SpeedsPausesAndTheClockReachTheNodesBelow)
{
    MixerNode& mixer = Show<MixerNode>(Slide("Slide", 0, 10, 10), nullptr);
    // The empty input would otherwise count as rest pose and halve the result.
    mixer.SetInputWeight(1, 0);
    mixer.SetSpeed(2);
    // Speeds multiply down the graph: 2 * 3 * 0.1 s is 0.6 s of a clip that moves one unit a
    // second.
    mixer.Input(0)->SetSpeed(3);
    Step(1, 0.1f);
    EXPECT_NEAR(Head(), 0.6f, Tolerance);

    mixer.Pause();
    Step(1, 0.1f);
    mixer.Play();
    Time::SetScale(0);
    Step(1, 0.1f);
    EXPECT_NEAR(Head(), 0.6f, Tolerance);

    m_Graph.SetClock(eClock::Unscaled);
    Step(1, 0.1f);
    EXPECT_NEAR(Head(), 1.2f, Tolerance);
}

TEST_F(PlayableGraphTest, ScriptsRewireAndRemoveThemselvesAndEachIsPreparedOnce)
{
    std::string order;
    const auto script = [&](char i_Name, bool i_Leaves, PlayableNode* i_Below) {
        ScriptNode& node = m_Graph.Create<ScriptNode>(std::make_unique<Script>([=, this, &order](ScriptNode& i_Node) {
            if (i_Leaves)
            {
                // The node hands its input to the node above and then removes itself while it is
                // being prepared. The name added below is captured by this very script, so the
                // node has to stay alive until the call returns.
                i_Node.Output()->Connect(0, i_Node.Input(0));
                m_Graph.Destroy(&i_Node);
            }
            order += i_Name;
        }));
        node.Connect(0, i_Below);
        return &node;
    };
    const Handle<ScriptNode> leaver = script('b', true, script('c', true, script('d', false, Node(Slide("S", 0, 1)))));
    m_Output->SetSource(script('a', false, leaver));

    Step(2, 0.1f);
    // In the first frame b and c still run, once each, and d is reached in spite of the rewiring.
    // From the second on only a and d are left, which with the clip and the output makes four
    // nodes.
    EXPECT_EQ(order, "abcdad");
    EXPECT_FALSE(leaver);
    EXPECT_EQ(m_Graph.NodeCount(), 4);
    EXPECT_NEAR(Head(), 0.2f, Tolerance);
}

TEST_F(PlayableGraphTest, NodesAreDestroyedWithoutAllocating)
{
    MixerNode& mixer = Show<MixerNode>(Still(1), Still(2));
    Step();
    // The mixer is taken off the output first, and the count and array are ready before measuring,
    // so only the destroying is counted.
    m_Output->SetSource(nullptr);
    const int count = m_Graph.NodeCount();
    PlayableNode* nodes[] = {mixer.Input(0), mixer.Input(1), &mixer};
    const auto before = AllocationCount();
    for (PlayableNode* node : nodes)
        m_Graph.Destroy(node);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(m_Graph.NodeCount(), count - 3);
}

TEST_F(PlayableGraphTest, ACycleIsRefused)
{
    MixerNode& mixer = Show<MixerNode>(Still(1), nullptr);
    // The output already draws on the mixer, so this would close a ring. The refused input counts
    // as rest pose, which leaves half of the 1.
    mixer.Connect(1, m_Output);
    EXPECT_EQ(TakeErrors().size(), 1u);
    Step();
    EXPECT_NEAR(Head(), 0.5f, Tolerance);
}

TEST_F(PlayableGraphTest, BonesThatNoClipAnimatesAreLeftAloneAndReleasedOnesGoBackToRest)
{
    Transform* hand = m_Animator->GetBone(eHumanBone::RightHand);
    // Set by hand on a bone that the clip does not touch, so the graph may neither overwrite it
    // nor reset it on release. The head, which the clip did move, must return to 0.
    hand->SetLocalPosition(Up);
    m_Output->SetSource(Node(Still(3)));
    Step();
    m_Output->SetSource(nullptr);
    Step();
    EXPECT_EQ(hand->LocalPosition(), Up);
    EXPECT_NEAR(Head(), 0, Tolerance);
}

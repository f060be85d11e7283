/*
 * Builds a fighter's animation graph and reads root-motion weight from it. Poses flow from the
 * animator's controller through the states and the gestures into input 0 of the IK mixer, and on
 * to the animator's output. Without an animator, an error is logged and nothing is built.
 */
#include "animation/AnimationSystem.h"

#include "animation/AnimationController.h"
#include "engine/animation/graph/AnimationOutput.h"
#include "engine/animation/graph/ClipNode.h"
#include "engine/animation/graph/ControllerNode.h"
#include "engine/animation/graph/LayerMixerNode.h"

namespace Ravix::Animation::AnimationSystem
{
namespace
{
template <class Output>
Output* CreateOutput(AnimationSystem& i_System)
{
    // The node takes over the output, so the pointer returned doesn't own it.
    return &static_cast<Output&>(i_System.Graph()->Create<ScriptNode>(std::make_unique<Output>(i_System)).Behaviour());
}
}

void AnimationSystem::Initialize(AnimationController& i_Controller)
{
    // Set before createGraph, which reads the clock through it.
    m_Controller = &i_Controller;
    createGraph(i_Controller.GetAnimator());
    m_Phases.Setup(i_Controller.GetAnimator());
}

void AnimationSystem::createGraph(Animator* i_Animator)
{
    if (!i_Animator)
        return Log::Error("No Animator Found");

    m_Graph = std::make_unique<PlayableGraph>(AnimationSystemUtils::NAME_GRAPH);
    m_AnimationOutput = &m_Graph->CreateOutput(AnimationSystemUtils::NAME_ANIM_OUTPUT, *i_Animator);
    setIK();
    m_States = CreateOutput<StateOutput>(*this);
    m_Gestures = CreateOutput<GesturesOutput>(*this);

    // When the animator has no controller, one remembered from an earlier build stays in use.
    if (i_Animator->Controller())
        m_RunTimeController = i_Animator->Controller();
    if (m_RunTimeController)
        m_ControllerNode = &m_Graph->Create<ControllerNode>(*m_RunTimeController, i_Animator->Parameters());

    m_States->GetScriptNode()->Connect(0, m_ControllerNode);
    m_Gestures->GetScriptNode()->Connect(0, m_States->GetScriptNode());
    m_IKMixer->Connect(0, m_Gestures->GetScriptNode());
    m_AnimationOutput->SetSource(m_IKMixer);

    m_Graph->SetClock(m_Controller->GetTime().Clock());
    m_Graph->Play();
}

void AnimationSystem::setIK()
{
    // Created without a clip: it is there to carry the two IK switches.
    ClipNode& switches = m_Graph->Create<ClipNode>();
    switches.ApplyFootIK = true;
    switches.ApplyNodeIK = true;

    m_IKMixer = &m_Graph->Create<LayerMixerNode>(2);
    m_IKMixer->Connect(1, &switches);
    // Additive, so that this layer lies over the pose from input 0 without replacing it.
    m_IKMixer->SetLayerAdditive(1, true);
}

// The larger weight wins: gestures at 0.3 and states at 1 give 1. Both outputs belong to the
// graph, so they are read only while it exists.
float AnimationSystem::rootMotion() const
{
    return m_Graph ? std::max(m_Gestures->RootMotion(), m_States->RootMotion()) : 0.0f;
}
}

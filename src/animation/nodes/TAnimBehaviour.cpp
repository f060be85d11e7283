/*
 * Runs one animation as a layer of the graph. The parent leads to the script node, that to a
 * mixer, and the mixer to whatever lies below and to the node's own controller. OnNodeCreated()
 * has to come before Create(), which uses the script node; from then on OnPrepareFrame() moves
 * time and weight forward until the end is reached and the three graph nodes are removed. Stop()
 * and ChangeWeight() don't touch the weight themselves but change values that the next prepared
 * frame reads.
 */
#include "animation/nodes/TAnimBehaviour.h"

#include "animation/AnimationController.h"
#include "engine/animation/controller/OverrideController.h"
#include "engine/animation/controller/StateMachineController.h"
#include "engine/animation/graph/ControllerNode.h"
#include "engine/animation/graph/LayerMixerNode.h"
#include "engine/scene/assets/Resources.h"

namespace Ravix::Animation::AnimationSystem
{
namespace
{
// Has to be 0, since neighbours are linked through input 0 whether they are script nodes or
// mixers.
constexpr int InputBelow = 0;
constexpr int InputOwn = 1;
}

std::unique_ptr<OverrideController> TAnimBehaviour::CreateController(Handle<AnimationClip> i_Clip)
{
    // A reference to the stored handle, so a loaded controller is kept for later calls and a
    // failed load is tried again.
    Handle<StateMachineController>& base = *DEFAULT_CONTROLLER;
    if (!base)
        base = Resources::Named<StateMachineController>(AnimationSystemUtils::DEFAULTCTRL_PATH);
    if (!base || base->States().empty())
    {
        Log::Error("Default Controller Not Found");
        return nullptr;
    }
    auto controller = std::make_unique<OverrideController>(base);
    controller->SetOverride(base->Slots().front(), i_Clip);
    return controller;
}

// m_Weight and its transition are read from m_Config, as i_Config has been moved from by then;
// m_Config must therefore stay declared before m_Weight.
TAnimBehaviour::TAnimBehaviour(Handle<BodyMask> i_Mask, eBlendMode i_BlendMode, AnimationSystem& i_System,
                               std::unique_ptr<IAnimConfig> i_Config)
    : m_BlendMode(i_BlendMode), m_System(i_System), m_Config(std::move(i_Config)), m_AvatarMask(i_Mask),
      m_Weight(0.0f, m_Config->TransitionIn()), m_StartTime(i_System.Controller()->GetTime().TimeAsDouble())
{
}

void TAnimBehaviour::setAnimation(Handle<AnimationClip> i_Clip)
{
    if (i_Clip)
        setAnimation(CreateController(i_Clip).get());
}

void TAnimBehaviour::setAnimation(const AnimatorController* i_Controller)
{
    Animator* animator = m_System.Controller()->GetAnimator();
    if (i_Controller && animator)
        m_ControllerNode = &m_System.Graph()->Create<ControllerNode>(*i_Controller, animator->Parameters());
}

void TAnimBehaviour::OnNodeCreated(ScriptNode& i_Node)
{
    m_ScriptNode = &i_Node;
    i_Node.SetSpeed(Speed());
    if (m_Config->Duration() > 0.0f)
        m_Duration = {true, m_Config->Duration()};
}

void TAnimBehaviour::Create(TAnimOutput& i_ParentOutput)
{
    m_ParentOutput = &i_ParentOutput;
    m_MixerNode = &m_System.Graph()->Create<LayerMixerNode>(2);
    // The script node's input 0 still holds what lay below. It moves to the mixer first, because
    // the mixer itself takes that input at the end.
    m_MixerNode->Connect(InputBelow, m_ScriptNode->Disconnect(0));
    // Weight 0 keeps the animation out of the pose until a prepared frame sets the real weight.
    m_MixerNode->Connect(InputOwn, m_ControllerNode, 0.0f);
    m_MixerNode->SetLayerMask(InputOwn, m_AvatarMask);
    m_MixerNode->SetLayerAdditive(InputOwn, m_BlendMode == eBlendMode::Additive);
    m_ScriptNode->Connect(0, m_MixerNode);
}

void TAnimBehaviour::OnPrepareFrame()
{
    m_ScriptNode->SetSpeed(Speed());
    updateFrame();
    m_MixerNode->SetInputWeight(InputOwn, m_Weight.Current());
    publishPhases();

    // Set before isHeld() is asked, so a task waiting on a held gesture ends although the node
    // stays. spliceOut() has to be the last step, as it frees this object.
    m_IsComplete = m_ScriptNode->IsDone();
    if (m_IsComplete && !isHeld())
        spliceOut();
}

void TAnimBehaviour::Stop(float i_Delay, float i_Transition)
{
    if (m_IsInDelay)
    {
        // Keeps publishPhases() from reporting a controller that hasn't shown. With both times at
        // 0, the end is the present elapsed time, which the next frame reaches even if the delay
        // is still running.
        m_ControllerNode->SetDone(true);
        i_Delay = i_Transition = 0.0f;
    }
    // At 3.0 elapsed, Stop(0.1, 0.2) puts the end at 3.3; with an out-transition of 0.25 the
    // fade-out starts at 3.05. Each call counts from the present, so a later one can also postpone
    // the end.
    const float end = static_cast<float>(m_ElapsedTime) + i_Delay + i_Transition;
    m_Config->SetDuration(end);
    m_Config->SetTransitionIn(i_Transition);
    // Both durations have to agree: the config's one times the fade-out, this one decides when the
    // node is done.
    m_Duration = {true, end};
}

void TAnimBehaviour::ChangeWeight(float i_Weight, float i_Transition)
{
    m_Config->SetWeight(i_Weight);
    m_Config->SetTransitionIn(i_Transition);
}

void TAnimBehaviour::updateFrame()
{
    const Commands::TimeMode clock = m_System.Controller()->GetTime();
    // The delay runs on the clock, the elapsed time on the speed: at speed 2, a delay of 0.5 still
    // takes half a second, while 1 second of play takes just as long.
    m_IsInDelay = clock.TimeAsDouble() - m_StartTime < m_Config->DelayIn();
    if (m_IsInDelay)
        m_ControllerNode->Pause();
    else
    {
        m_ControllerNode->Play();
        fadeTo(m_Config->Weight(), m_Config->TransitionIn());
        m_ElapsedTime += clock.DeltaTime() * Speed();
    }

    const auto elapsed = static_cast<float>(m_ElapsedTime);
    // The maximum protects the fade-in of a short animation. With a duration of 0.3, an
    // in-transition of 0.2 and an out-transition of 0.25, the fade-out starts at 0.2 instead of
    // 0.05, and has 0.1 left before the end.
    const float fadeOutStart = std::max(m_Config->Duration() - m_Config->TransitionOut(), m_Config->TransitionIn());
    if (!isHeld() && m_Config->Duration() > 0.0f && elapsed >= fadeOutStart)
        fadeTo(0.0f, m_Config->TransitionOut());
    m_Weight.UpdateWithDelta(clock.DeltaTime());

    if (m_Duration.IsEnabled() && elapsed >= m_Duration.Value())
        m_ScriptNode->SetDone(true);
}

// The weight is updated with unscaled clock time, so seconds of play are converted here: a
// transition of 0.5 at speed 2 becomes 0.25.
void TAnimBehaviour::fadeTo(float i_Weight, float i_Transition)
{
    m_Weight.SetTarget(i_Weight);
    // At a standstill a fade makes no progress, but a jump still jumps.
    if (Speed() > 0.0f)
        m_Weight.SetSmooth(i_Transition / Speed());
    else
        m_Weight.SetSmooth(i_Transition > 0.0f ? Math::Infinity : 0.0f);
}

void TAnimBehaviour::publishPhases() const
{
    if (m_ControllerNode->IsDone())
        return;
    for (int i = 0; i < AnimationSystemUtils::PHASE_COUNT; ++i)
        m_System.GetPhases().Set(i, m_ControllerNode->GetFloat(AnimationSystemUtils::HASH_PHASES[i]),
                                 m_Weight.Current());
}

void TAnimBehaviour::spliceOut()
{
    // The neighbours are joined first, so the chain has no gap. Then the output forgets the node
    // while its address is still valid. The script node goes last, because it holds this object.
    m_ScriptNode->Output()->Connect(0, m_MixerNode->Disconnect(InputBelow));
    m_ParentOutput->OnDeleteChild(*this);

    PlayableGraph& graph = *m_System.Graph();
    graph.Destroy(m_ControllerNode);
    graph.Destroy(m_MixerNode);
    graph.Destroy(m_ScriptNode);
}
}

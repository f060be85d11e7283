/*
 * Keeps the running gestures in a list and hangs each new one directly below the output's own
 * script node, which puts it over the older ones. Stopping a gesture just sets its end; it leaves
 * the list later through OnDeleteChild(), when it takes itself out of the graph, so the loops here
 * don't see the list change.
 */
#include "animation/outputs/GesturesOutput.h"

#include "animation/AnimationSystemUtils.h"
#include "animation/nodes/AnimGestureBehaviour.h"

namespace Ravix::Animation::AnimationSystem
{
Task<> GesturesOutput::CrossFade(Handle<AnimationClip> i_Clip, Handle<BodyMask> i_Mask, eBlendMode i_BlendMode,
                                 const GestureConfig& i_Config, bool i_StopPreviousGesture)
{
    auto node = std::make_unique<AnimGestureBehaviour>(i_Clip, i_Mask, i_BlendMode, m_System, i_Config);
    // A node without an animation is dropped here, before play() could stop the other gestures for
    // it.
    return node->HasAnimation() ? waitFor(play(std::move(node), i_Config, i_StopPreviousGesture)) : TASK_COMPLETE;
}

void GesturesOutput::Stop(float i_Delay, float i_Transition)
{
    for (AnimGestureBehaviour* gesture : m_ActiveList)
        gesture->Stop(i_Delay, i_Transition);
}

void GesturesOutput::Stop(Handle<AnimationClip> i_Clip, float i_Delay, float i_Transition)
{
    for (AnimGestureBehaviour* gesture : m_ActiveList)
        if (gesture->AnimationClipHash() == i_Clip.Id())
            gesture->Stop(i_Delay, i_Transition);
}

void GesturesOutput::SetSpeed(Handle<AnimationClip> i_Clip, float i_Speed)
{
    for (AnimGestureBehaviour* gesture : m_ActiveList)
        if (gesture->AnimationClipHash() == i_Clip.Id())
            gesture->SetSpeed(i_Speed);
}

float GesturesOutput::RootMotion() const
{
    // Starting from 0 makes an empty list give no root motion.
    float weight = 0.0f;
    for (const AnimGestureBehaviour* gesture : m_ActiveList)
        weight = std::max(weight, gesture->RootMotion());
    return weight;
}

void GesturesOutput::OnDeleteChild(TAnimBehaviour& i_Node)
{
    std::erase(m_ActiveList, &i_Node);
}

Handle<TAnimBehaviour> GesturesOutput::play(std::unique_ptr<AnimGestureBehaviour> i_Node, const GestureConfig& i_Config,
                                            bool i_StopPrevious)
{
    // Has to run before the new gesture joins the list, or that would be stopped as well. With a
    // delay of 0.1 and a transition of 0.2, gestures already showing get another 0.3 plus the
    // epsilon of their own play time.
    if (i_StopPrevious)
        Stop(i_Config.DelayIn() + i_Config.TransitionIn() + AnimationSystemUtils::SAFE_TIME_EPSILON, 0.0f);
    m_ActiveList.push_back(i_Node.get());
    insertBelow(*GetScriptNode(), std::move(i_Node));
    return m_ActiveList.back();
}
}

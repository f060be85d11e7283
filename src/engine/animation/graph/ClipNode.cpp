/*
 * Keeps the moments before and after the latest advance, so that evaluate samples bones at the
 * later one and takes travel over the span between.
 */
#include "engine/animation/graph/ClipNode.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/graph/PoseContext.h"

void EvaluateClip(const AnimationClip* i_Clip, double i_From, double i_To, const PoseContext& i_Context, Pose& o_Pose)
{
    i_Context.Reset(o_Pose);
    if (!i_Clip)
        return;
    i_Clip->Sample(i_To, i_Context.Bones, o_Pose, i_Context.IsAdditive);
    o_Pose.Motion = i_Clip->Travel(i_From, i_To);
}

ClipNode::ClipNode(PlayableGraph& i_Graph, Handle<AnimationClip> i_Clip) : PlayableNode(i_Graph, 0), m_Clip(i_Clip) {}

void ClipNode::advance(float i_Seconds)
{
    // Saved before the time moves; the other way round, no step would have any travel.
    m_PreviousTime = m_Time;
    m_Time += i_Seconds;
}

void ClipNode::evaluate(PoseContext i_Context, Pose& o_Pose)
{
    EvaluateClip(m_Clip, m_PreviousTime, m_Time, i_Context, o_Pose);
}

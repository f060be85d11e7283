#include "engine/animation/graph/PlayableGraph.h"

#include "engine/animation/Animator.h"
#include "engine/animation/graph/AnimationOutput.h"
#include "engine/animation/graph/PoseContext.h"

AnimationOutput& PlayableGraph::CreateOutput(std::string i_Name, Animator& i_Animator)
{
    AnimationOutput& output = Create<AnimationOutput>(std::move(i_Name));
    i_Animator.SetDriver(&output);
    return output;
}

void PlayableGraph::Destroy(PlayableNode* i_Node)
{
    const auto owner = std::ranges::find(m_Nodes, i_Node, &std::unique_ptr<PlayableNode>::get);
    if (owner == m_Nodes.end())
        return;
    i_Node->leaveOutput();
    for (int i = 0; i < i_Node->InputCount(); ++i)
        i_Node->Disconnect(i);
    i_Node->Untrack();
    m_Destroyed.push_back(std::move(*owner));
    m_Nodes.erase(owner);
}

const Pose& PlayableGraph::Step(PlayableNode& i_Top, float i_Seconds, const Skeleton& i_Skeleton)
{
    // When a script rewires the tree, the walk starts again and passes over the nodes that have had their turn.
    ++m_Step;
    do
    {
        m_IsRewired = false;
        prepare(i_Top);
    } while (m_IsRewired);

    advance(i_Top, i_Seconds);
    // Room for a tree nested deeper than a fighter's ever is, made in the first step rather than in whichever later
    // one first nests that deep.
    constexpr size_t ScratchPoses = 16;
    while (m_Scratch.size() < ScratchPoses)
        i_Skeleton.Reset(m_Scratch.emplace_back(), false);
    i_Top.evaluate({i_Skeleton, m_Scratch}, m_Pose);
    m_Destroyed.clear();
    return m_Pose;
}

void PlayableGraph::prepare(PlayableNode& i_Node)
{
    if (std::exchange(i_Node.m_PreparedInStep, m_Step) != m_Step)
        i_Node.prepare();
    for (const PlayableNode::Port& port : i_Node.m_Inputs)
        if (port.Source && !m_IsRewired)
            prepare(*port.Source);
}

void PlayableGraph::advance(PlayableNode& i_Node, float i_Seconds)
{
    const float seconds = i_Node.m_IsPaused ? 0.0f : i_Seconds * i_Node.m_Speed;
    i_Node.advance(seconds);
    for (const PlayableNode::Port& port : i_Node.m_Inputs)
        if (port.Source)
            advance(*port.Source, seconds);
}

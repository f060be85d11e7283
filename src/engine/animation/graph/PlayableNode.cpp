/*
 * Keeps both ends of each link in the tree in agreement: the input holds its source, and the
 * source holds the node it feeds. Links are cut in leaveOutput, which clears both ends and marks
 * the graph as rewired, so that a prepare pass under way starts again.
 */
#include "engine/animation/graph/PlayableNode.h"

#include "engine/animation/graph/PlayableGraph.h"
#include "engine/animation/graph/PoseContext.h"
#include "engine/core/Log.h"

PlayableNode::PlayableNode(PlayableGraph& i_Graph, int i_InputCount)
    : m_Graph(i_Graph), m_Inputs(std::max(i_InputCount, 0))
{
}

Handle<PlayableNode> PlayableNode::Input(int i_Input) const
{
    return hasInput(i_Input) ? m_Inputs[i_Input].Source : Handle<PlayableNode>();
}

void PlayableNode::Connect(int i_Input, PlayableNode* i_Source, float i_Weight)
{
    if (!hasInput(i_Input))
        return;
    // Walks from this node to the top. A source found on the way would close a loop, and the
    // passes that recurse through the inputs would not end.
    for (const PlayableNode* above = this; i_Source && above; above = above->m_Output)
    {
        if (above == i_Source || &i_Source->m_Graph != &m_Graph)
        {
            Log::Error("{}: a node can't feed itself, or a node of another graph", m_Graph.Name());
            return;
        }
    }

    Disconnect(i_Input);
    if (i_Source)
    {
        // A node feeds one place at a time, so it must leave its old input before its output is
        // set anew.
        i_Source->leaveOutput();
        i_Source->m_Output = this;
    }
    m_Inputs[i_Input] = {i_Source, i_Weight};
    m_Graph.m_IsRewired = true;
}

Handle<PlayableNode> PlayableNode::Disconnect(int i_Input)
{
    const Handle<PlayableNode> source = Input(i_Input);
    if (source)
        source->leaveOutput();
    return source;
}

float PlayableNode::InputWeight(int i_Input) const
{
    return hasInput(i_Input) ? m_Inputs[i_Input].Weight : 0.0f;
}

void PlayableNode::SetInputWeight(int i_Input, float i_Weight)
{
    if (hasInput(i_Input))
        m_Inputs[i_Input].Weight = i_Weight;
}

void PlayableNode::evaluateInput(int i_Input, const PoseContext& i_Context, Pose& o_Pose) const
{
    if (PlayableNode* source = Input(i_Input))
        source->evaluate(i_Context, o_Pose);
    else
        i_Context.Reset(o_Pose);
}

void PlayableNode::leaveOutput()
{
    if (!m_Output)
        return;
    for (Port& port : m_Output->m_Inputs)
        if (port.Source == this)
            port.Source = nullptr;
    m_Output = nullptr;
    m_Graph.m_IsRewired = true;
}

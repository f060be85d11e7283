#pragma once

#include "engine/animation/graph/MixerNode.h"

#include <memory>

class ScriptNode;

/// Game code that lives in a graph.
class NodeBehaviour : public Tracked
{
public:
    virtual void OnNodeCreated(ScriptNode& /*i_Node*/) {}
    /// Once a step while the node is connected, before the nodes below it. It may rewire the graph and destroy nodes.
    virtual void OnPrepareFrame() {}
};

/// Owns a behaviour, and mixes its inputs.
class ScriptNode final : public MixerNode
{
public:
    ScriptNode(PlayableGraph& i_Graph, std::unique_ptr<NodeBehaviour> i_Behaviour, int i_InputCount = 1)
        : MixerNode(i_Graph, i_InputCount), m_Behaviour(std::move(i_Behaviour))
    {
        m_Behaviour->OnNodeCreated(*this);
    }

    NodeBehaviour& Behaviour() const { return *m_Behaviour; }

private:
    void prepare() override { m_Behaviour->OnPrepareFrame(); }

    std::unique_ptr<NodeBehaviour> m_Behaviour;
};

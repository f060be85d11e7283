#pragma once

#include "engine/animation/graph/ScriptNode.h"
#include "engine/core/Routine.h"

namespace Ravix::Animation::AnimationSystem
{
class AnimationSystem;
class TAnimBehaviour;

/// A fixed link of the graph's chain that inserts nodes below itself and keeps track of them.
class TAnimOutput : public NodeBehaviour
{
public:
    explicit TAnimOutput(AnimationSystem& i_System) : m_System(i_System) {}

    void OnNodeCreated(ScriptNode& i_Node) override { m_ScriptNode = &i_Node; }
    Handle<ScriptNode> GetScriptNode() const { return m_ScriptNode; }

    /// The largest weight among its nodes that ask for root motion.
    virtual float RootMotion() const = 0;
    /// A node has spliced itself out.
    virtual void OnDeleteChild(TAnimBehaviour& i_Node) = 0;

protected:
    static inline const Task<> TASK_COMPLETE{};

    /// Hands the node to the graph, between the parent and what lay on its input 0.
    void insertBelow(PlayableNode& i_Parent, std::unique_ptr<TAnimBehaviour> i_Node);
    /// Ends when the node is complete, the graph is destroyed or the application is exiting.
    Task<> waitFor(Handle<TAnimBehaviour> i_Node);

    AnimationSystem& m_System;

private:
    Handle<ScriptNode> m_ScriptNode;
};
}

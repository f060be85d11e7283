#pragma once

#include "engine/core/Handle.h"

#include <vector>

class PlayableGraph;
struct Pose;
struct PoseContext;

/// A node of a `PlayableGraph`, which makes and owns it. Nodes form trees: poses flow up from the inputs, and time
/// flows down to them. An input number out of range reads as empty and is ignored when written.
class PlayableNode : public Tracked
{
public:
    PlayableNode(const PlayableNode&) = delete;
    PlayableNode& operator=(const PlayableNode&) = delete;

    PlayableGraph& Graph() const { return m_Graph; }

    int InputCount() const { return static_cast<int>(m_Inputs.size()); }
    Handle<PlayableNode> Input(int i_Input) const;
    /// The node that this one is an input of.
    Handle<PlayableNode> Output() const { return m_Output; }

    /// The source, which may be none, leaves its old place and replaces what was on the input.
    void Connect(int i_Input, PlayableNode* i_Source, float i_Weight = 1.0f);
    /// Gives what was on the input, which keeps its weight.
    Handle<PlayableNode> Disconnect(int i_Input);

    float InputWeight(int i_Input) const;
    void SetInputWeight(int i_Input, float i_Weight);

    /// Scales the time of this node and of all below it.
    float Speed() const { return m_Speed; }
    void SetSpeed(float i_Speed) { m_Speed = i_Speed; }

    /// A paused node, and all below it, hold their pose.
    bool IsPaused() const { return m_IsPaused; }
    void Pause() { m_IsPaused = true; }
    void Play() { m_IsPaused = false; }

    /// A mark for the node's user; it doesn't change how the node plays.
    bool IsDone() const { return m_IsDone; }
    void SetDone(bool i_IsDone) { m_IsDone = i_IsDone; }

protected:
    PlayableNode(PlayableGraph& i_Graph, int i_InputCount);

    bool hasInput(int i_Input) const { return i_Input >= 0 && i_Input < InputCount(); }
    /// Fills the pose with an input's, or with the empty pose when nothing is connected there.
    void evaluateInput(int i_Input, const PoseContext& i_Context, Pose& o_Pose) const;

private:
    friend class PlayableGraph;

    struct Port
    {
        Handle<PlayableNode> Source;
        float Weight = 0.0f;
    };

    /// The three passes of a step, in order. Only the first may change the graph.
    virtual void prepare() {}
    virtual void advance(float /*i_Seconds*/) {}
    virtual void evaluate(PoseContext i_Context, Pose& o_Pose) = 0;

    void leaveOutput();

    PlayableGraph& m_Graph;
    std::vector<Port> m_Inputs;
    Handle<PlayableNode> m_Output;
    float m_Speed = 1.0f;
    unsigned m_PreparedInStep = 0;
    bool m_IsPaused = false;
    bool m_IsDone = false;
};

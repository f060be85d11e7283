#pragma once

#include "engine/animation/graph/PlayableNode.h"

/// The weighted mean of its inputs. What their weights lack of 1 goes to the rest pose.
class MixerNode : public PlayableNode
{
public:
    MixerNode(PlayableGraph& i_Graph, int i_InputCount) : PlayableNode(i_Graph, i_InputCount) {}

private:
    void evaluate(PoseContext i_Context, Pose& o_Pose) override;
};

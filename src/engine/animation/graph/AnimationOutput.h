#pragma once

#include "engine/animation/graph/MixerNode.h"

#include <string>

/// The top of a graph: the node whose pose an animator shows.
class AnimationOutput : public MixerNode
{
public:
    AnimationOutput(PlayableGraph& i_Graph, std::string i_Name) : MixerNode(i_Graph, 1), m_Name(std::move(i_Name)) {}

    const std::string& Name() const { return m_Name; }
    void SetSource(PlayableNode* i_Source) { Connect(0, i_Source); }

private:
    std::string m_Name;
};

#pragma once

#include "engine/animation/graph/PlayableNode.h"
#include "engine/animation/pose/Pose.h"

class BodyMask;

/// Lays its inputs over the rest pose, from input 0 up. By its weight, and within its mask, a layer either replaces
/// what is below it or adds to it what its clips have changed since their first frame.
class LayerMixerNode final : public PlayableNode
{
public:
    LayerMixerNode(PlayableGraph& i_Graph, int i_InputCount);

    void SetLayerAdditive(int i_Layer, bool i_IsAdditive);
    void SetLayerMask(int i_Layer, Handle<BodyMask> i_Mask);

private:
    struct Layer
    {
        bool IsAdditive = false;
        Handle<BodyMask> Mask;
        PoseMask ResolvedMask; ///< Filled when the layer is first evaluated, as that takes the skeleton.
    };

    void evaluate(PoseContext i_Context, Pose& o_Pose) override;
    bool hidesLayersBelow(int i_Layer) const;

    std::vector<Layer> m_Layers;
};

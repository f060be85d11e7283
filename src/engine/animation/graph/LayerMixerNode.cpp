/*
 * Lays its inputs over one another in ascending order. To save work, evaluate starts at the
 * topmost layer that covers all below it, then works out each higher layer in one borrowed buffer
 * and blends or adds it by its clamped weight.
 */
#include "engine/animation/graph/LayerMixerNode.h"

#include "engine/animation/BodyMask.h"
#include "engine/animation/graph/PoseContext.h"

LayerMixerNode::LayerMixerNode(PlayableGraph& i_Graph, int i_InputCount)
    : PlayableNode(i_Graph, i_InputCount), m_Layers(InputCount())
{
}

void LayerMixerNode::SetLayerAdditive(int i_Layer, bool i_IsAdditive)
{
    if (hasInput(i_Layer))
        m_Layers[i_Layer].IsAdditive = i_IsAdditive;
}

void LayerMixerNode::SetLayerMask(int i_Layer, Handle<BodyMask> i_Mask)
{
    // The resolved mask is emptied along with the change, so the next evaluation resolves the new
    // one.
    if (hasInput(i_Layer))
        m_Layers[i_Layer] = {m_Layers[i_Layer].IsAdditive, i_Mask, {}};
}

void LayerMixerNode::evaluate(PoseContext i_Context, Pose& o_Pose)
{
    int base = InputCount() - 1;
    while (base >= 0 && !hidesLayersBelow(base))
        --base;
    // When no layer covers the rest, base is -1, which reads as an empty input and gives the rest
    // pose.
    evaluateInput(base, i_Context, o_Pose);

    Pose& layerPose = i_Context.Borrow();
    for (int i = base + 1; i < InputCount(); ++i)
    {
        const float weight = Math::Clamp01(InputWeight(i));
        if (weight == 0.0f || !Input(i))
            continue;
        Layer& layer = m_Layers[i];
        if (layer.Mask && layer.ResolvedMask.Bones.size() != o_Pose.Bones.size())
            layer.ResolvedMask = layer.Mask->Resolve(i_Context.Bones);

        // A fresh copy for each layer keeps one layer's additive flag from reaching the next.
        PoseContext context = i_Context;
        context.IsAdditive |= layer.IsAdditive;
        evaluateInput(i, context, layerPose);
        (layer.IsAdditive ? AddPose : BlendPose)(o_Pose, layerPose, weight, layer.ResolvedMask);
    }
}

bool LayerMixerNode::hidesLayersBelow(int i_Layer) const
{
    return Input(i_Layer) && InputWeight(i_Layer) >= 1.0f && !m_Layers[i_Layer].IsAdditive && !m_Layers[i_Layer].Mask;
}

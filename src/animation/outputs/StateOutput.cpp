/*
 * Keeps the state nodes of each layer in a map and finds the place in the graph's chain for a new
 * one. A new state first gives the old ones on its layer an end time that leaves it room to fade
 * in, then it is inserted and recorded. Old nodes stay in the map until they splice themselves
 * out, so a layer can hold several at once, with the newest at the back.
 */
#include "animation/outputs/StateOutput.h"

#include "animation/AnimationSystemUtils.h"
#include "animation/nodes/AnimStateBehaviour.h"
#include "engine/animation/graph/LayerMixerNode.h"

namespace Ravix::Animation::AnimationSystem
{
Task<> StateOutput::SetState(const StateData& i_Data, int i_Layer, eBlendMode i_BlendMode, const StateConfig& i_Config)
{
    switch (i_Data.Type())
    {
    case StateData::eStateType::AnimationClip:
        return SetState(i_Data.GetAnimationClip(), i_Data.AvatarMask(), i_Layer, i_BlendMode, i_Config);
    case StateData::eStateType::RuntimeController:
        return SetState(i_Data.RuntimeController(), i_Data.AvatarMask(), i_Layer, i_BlendMode, i_Config);
    case StateData::eStateType::State:
        return SetState(i_Data.State(), i_Layer, i_BlendMode, i_Config);
    }
    // Reached just for a type outside the three cases; the layers are left alone.
    return TASK_COMPLETE;
}

Task<> StateOutput::SetState(Handle<AnimationClip> i_Clip, Handle<BodyMask> i_Mask, int i_Layer, eBlendMode i_BlendMode,
                             const StateConfig& i_Config)
{
    setNode(std::make_unique<AnimStateBehaviour>(i_Clip, i_Mask, i_Layer, i_BlendMode, m_System, i_Config), i_Config);
    // Clips and controllers are not waited for, so a caller can't tell from the task when such a
    // state ends.
    return TASK_COMPLETE;
}

Task<> StateOutput::SetState(Handle<AnimatorController> i_Controller, Handle<BodyMask> i_Mask, int i_Layer,
                             eBlendMode i_BlendMode, const StateConfig& i_Config)
{
    setNode(std::make_unique<AnimStateBehaviour>(i_Controller, i_Mask, i_Layer, i_BlendMode, m_System, i_Config),
            i_Config);
    return TASK_COMPLETE;
}

Task<> StateOutput::SetState(Handle<TAnimationState> i_State, int i_Layer, eBlendMode i_BlendMode,
                             const StateConfig& i_Config)
{
    // Tested before the state is dereferenced for the node's constructor.
    if (!i_State)
        return TASK_COMPLETE;
    // If the node has no animation, setNode() returns a null handle and the wait ends at once.
    return waitFor(
        setNode(std::make_unique<AnimStateBehaviour>(*i_State, i_Layer, i_BlendMode, m_System, i_Config), i_Config));
}

void StateOutput::Stop(int i_Layer, float i_Delay, float i_Transition)
{
    if (const auto layer = m_Layers.find(i_Layer); layer != m_Layers.end())
        for (AnimStateBehaviour* state : layer->second)
            state->Stop(i_Delay, i_Transition);
}

void StateOutput::ChangeWeight(int i_Layer, float i_Weight, float i_Transition)
{
    if (const auto layer = m_Layers.find(i_Layer); layer != m_Layers.end())
        layer->second.back()->ChangeWeight(i_Weight, i_Transition);
}

float StateOutput::RootMotion() const
{
    float weight = 0.0f;
    for (const auto& [layer, states] : m_Layers)
        for (const AnimStateBehaviour* state : states)
            weight = std::max(weight, state->RootMotion());
    return weight;
}

void StateOutput::OnDeleteChild(TAnimBehaviour& i_Node)
{
    // The node comes in as its base type, which knows no layer, so every layer is searched.
    for (auto& [layer, states] : m_Layers)
        std::erase(states, &i_Node);
    // An empty list left behind would make IsAvailable() report the layer as taken and leave
    // back() without an element.
    std::erase_if(m_Layers, [](const auto& i_Layer) { return i_Layer.second.empty(); });
}

Handle<TAnimBehaviour> StateOutput::setNode(std::unique_ptr<AnimStateBehaviour> i_Node, const StateConfig& i_Config)
{
    if (!i_Node->HasAnimation())
        return {};
    // Taken before the move, since i_Node is empty once the node has gone to the graph.
    AnimStateBehaviour* node = i_Node.get();
    // Comes before the new node is recorded, or it would be stopped too. With a delay of 0.1 and a
    // transition of 0.2, a state already showing ends after 0.3 plus the offset, in its own play
    // time.
    Stop(node->Layer(), i_Config.DelayIn() + i_Config.TransitionIn(), AnimationSystemUtils::SAFE_TIME_OFFSET);
    insertBelow(parentFor(node->Layer()), std::move(i_Node));
    // Recorded after parentFor() has run, which must look at the layers as they were without this
    // node.
    m_Layers[node->Layer()].push_back(node);
    return node;
}

PlayableNode& StateOutput::parentFor(int i_Layer) const
{
    if (m_Layers.empty())
        return *GetScriptNode();
    const auto above = m_Layers.upper_bound(i_Layer);
    if (above == m_Layers.begin())
        return *above->second.back()->GetMixerNode();
    // With layers 0 and 2 in use, a node for layer 1 gets the parent of layer 0's newest node and
    // so lands directly over it. For layer 0 the result is the same, which puts the new state over
    // the one it replaces.
    return *std::prev(above)->second.back()->GetScriptNode()->Output();
}
}

#pragma once

#include "animation/data/BlendMode.h"
#include "animation/data/StateConfig.h"
#include "animation/data/StateData.h"
#include "animation/outputs/TAnimOutput.h"

#include <map>

namespace Ravix::Animation::AnimationSystem
{
class AnimStateBehaviour;

/// Keeps lasting poses and loops on numbered layers, the higher over the lower. A new state replaces its layer's old.
class StateOutput final : public TAnimOutput
{
public:
    using TAnimOutput::TAnimOutput;

    /// The task of a state asset ends with the state; those of a clip and a controller end at once. Where there is
    /// nothing to play, the layer stays as it is.
    Task<> SetState(const StateData& i_Data, int i_Layer, eBlendMode i_BlendMode, const StateConfig& i_Config);
    Task<> SetState(Handle<AnimationClip> i_Clip, Handle<BodyMask> i_Mask, int i_Layer, eBlendMode i_BlendMode,
                    const StateConfig& i_Config);
    Task<> SetState(Handle<AnimatorController> i_Controller, Handle<BodyMask> i_Mask, int i_Layer,
                    eBlendMode i_BlendMode, const StateConfig& i_Config);
    Task<> SetState(Handle<TAnimationState> i_State, int i_Layer, eBlendMode i_BlendMode, const StateConfig& i_Config);

    void Stop(int i_Layer, float i_Delay, float i_Transition);
    /// Of the layer's newest state.
    void ChangeWeight(int i_Layer, float i_Weight, float i_Transition);
    /// Nothing plays on the layer, not even a state that is fading out.
    bool IsAvailable(int i_Layer) const { return !m_Layers.contains(i_Layer); }

    float RootMotion() const override;
    void OnDeleteChild(TAnimBehaviour& i_Node) override;

private:
    /// None for a node without an animation.
    Handle<TAnimBehaviour> setNode(std::unique_ptr<AnimStateBehaviour> i_Node, const StateConfig& i_Config);
    PlayableNode& parentFor(int i_Layer) const;

    /// Each layer's nodes, oldest first; no list is empty.
    std::map<int, std::vector<Handle<AnimStateBehaviour>>> m_Layers;
};
}

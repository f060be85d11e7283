#pragma once

#include "animation/data/StateConfig.h"
#include "animation/nodes/TAnimBehaviour.h"

namespace Ravix::Animation::AnimationSystem
{
class TAnimationState;

/// The node of a state on a layer. A state asset's entry and exit clips play as gestures, and the state appears and
/// goes under their cover.
class AnimStateBehaviour final : public TAnimBehaviour
{
public:
    /// Plays a clip or a controller.
    template <class Animation>
    AnimStateBehaviour(Handle<Animation> i_Animation, Handle<BodyMask> i_Mask, int i_Layer, eBlendMode i_BlendMode,
                       AnimationSystem& i_System, const StateConfig& i_Config)
        : TAnimBehaviour(i_Mask, i_BlendMode, i_System, std::make_unique<StateConfig>(i_Config)), m_Layer(i_Layer)
    {
        setAnimation(i_Animation);
    }

    /// Starts the state's entry clip.
    AnimStateBehaviour(TAnimationState& i_State, int i_Layer, eBlendMode i_BlendMode, AnimationSystem& i_System,
                       const StateConfig& i_Config);

    void Stop(float i_Delay, float i_Transition) override;

    int Layer() const { return m_Layer; }
    /// None unless it plays a state asset.
    Handle<TAnimationState> State() const { return m_State; }

private:
    int m_Layer;
    Handle<TAnimationState> m_State;
};
}

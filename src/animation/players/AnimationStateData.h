/*
 * Bundles an animation state with its playback settings as plain values. `Play` is const and takes
 * the controller with each call, so playing changes nothing here.
 */
#pragma once

#include "animation/data/BlendMode.h"
#include "animation/data/StateData.h"

namespace Ravix::Animation::AnimationSystem
{
class AnimationController;
}

namespace Ravix::Game::Datas
{
/// A state with all that is needed to play it, for other assets to hold.
class AnimationStateData
{
public:
    using StateData = Animation::AnimationSystem::StateData;
    using eBlendMode = Animation::AnimationSystem::eBlendMode;

    static void Describe(Fields<AnimationStateData>& i_Fields);

    void Play(Animation::AnimationSystem::AnimationController* i_Controller) const;

private:
    // Starts out as the `State` kind, where a plain `StateData` would keep its own default.
    StateData m_State{StateData::eStateType::State};
    int m_Layer = 0;
    eBlendMode m_BlendMode = eBlendMode::Blend;
    float m_DelayIn = 0.0f;
    float m_Speed = 1.0f;
    float m_Weight = 1.0f;
    float m_TransitionIn = 0.1f;
    float m_TransitionOut = 0.1f;
};
}

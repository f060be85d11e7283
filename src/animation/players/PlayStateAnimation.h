/*
 * Declares a component that holds one state with its layer, blending and timing, and applies them
 * when `Run` is called.
 */
#pragma once

#include "animation/data/BlendMode.h"
#include "animation/data/StateData.h"
#include "engine/scene/Component.h"

namespace Ravix::Animation::AnimationSystem
{
class AnimationController;

/// Sets an authored state on the controller that it is given.
class PlayStateAnimation : public Component
{
public:
    static void Describe(Fields<PlayStateAnimation>& i_Fields);

    void Run(AnimationController* i_Controller) const;

private:
    // Has to be valid before `Run` does anything with the other fields.
    StateData m_StateData;
    int m_Layer = 0;
    eBlendMode m_BlendMode = eBlendMode::Blend;
    float m_Delay = 0.0f;
    float m_Speed = 1.0f;
    float m_Weight = 1.0f;
    float m_TransitionIn = 0.1f;
};
}

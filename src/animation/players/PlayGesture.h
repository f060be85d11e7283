#pragma once

#include "animation/data/BlendMode.h"
#include "engine/scene/Component.h"

class AnimationClip;
class BodyMask;

namespace Ravix::Animation::AnimationSystem
{
class AnimationController;

/// Plays an authored gesture, from start to end, on the controller that it is given.
class PlayGesture : public Component
{
public:
    static void Describe(Fields<PlayGesture>& i_Fields);

    void Play(AnimationController* i_Controller) const;

private:
    Handle<AnimationClip> m_AnimationClip;
    Handle<BodyMask> m_AvartarMask;
    eBlendMode m_BlendMode = eBlendMode::Blend;
    float m_DelayIn = 0.0f;
    float m_Speed = 1.0f;
    bool m_UseRootMotion = true;
    float m_TransitionIn = 0.1f;
    float m_TransitionOut = 0.1f;
    bool m_StopPreviousGesture = false;
};
}

/*
 * Gives a gesture's node its clip and type, and lets go of a held gesture when it is stopped.
 */
#include "animation/nodes/AnimGestureBehaviour.h"

namespace Ravix::Animation::AnimationSystem
{
AnimGestureBehaviour::AnimGestureBehaviour(Handle<AnimationClip> i_Clip, Handle<BodyMask> i_Mask,
                                           eBlendMode i_BlendMode, AnimationSystem& i_System,
                                           const GestureConfig& i_Config)
    : TAnimBehaviour(i_Mask, i_BlendMode, i_System, std::make_unique<GestureConfig>(i_Config)),
      m_AnimationClipHash(i_Clip.Id()), m_GestureType(i_Config.GestureType())
{
    setAnimation(i_Clip);
}

void AnimGestureBehaviour::Stop(float i_Delay, float i_Transition)
{
    // Set for a held gesture so that isHeld() turns false; otherwise it would stay in the chain
    // even after its end.
    m_IsDisconnect = m_GestureType == eGestureType::Held;
    TAnimBehaviour::Stop(i_Delay, i_Transition);
}
}

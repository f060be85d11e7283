#pragma once

#include "animation/data/GestureConfig.h"
#include "animation/nodes/TAnimBehaviour.h"

namespace Ravix::Animation::AnimationSystem
{
/// The node of a gesture. A held one is complete at its duration, but stays until it is stopped.
class AnimGestureBehaviour final : public TAnimBehaviour
{
public:
    AnimGestureBehaviour(Handle<AnimationClip> i_Clip, Handle<BodyMask> i_Mask, eBlendMode i_BlendMode,
                         AnimationSystem& i_System, const GestureConfig& i_Config);

    void Stop(float i_Delay, float i_Transition) override;

    /// The clip's instance id.
    int AnimationClipHash() const { return m_AnimationClipHash; }
    eGestureType GestureType() const { return m_GestureType; }
    /// A held gesture that has been stopped.
    bool IsDisconnect() const { return m_IsDisconnect; }

private:
    bool isHeld() const override { return m_GestureType != eGestureType::Default && !m_IsDisconnect; }

    int m_AnimationClipHash;
    eGestureType m_GestureType;
    bool m_IsDisconnect = false;
};
}

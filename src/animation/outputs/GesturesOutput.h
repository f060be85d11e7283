#pragma once

#include "animation/data/BlendMode.h"
#include "animation/data/GestureConfig.h"
#include "animation/outputs/TAnimOutput.h"

class AnimationClip;
class BodyMask;

namespace Ravix::Animation::AnimationSystem
{
class AnimGestureBehaviour;

/// Plays clips over the states, the newest on top: strikes, reactions, rolls.
class GesturesOutput final : public TAnimOutput
{
public:
    using TAnimOutput::TAnimOutput;

    /// The task ends with the gesture, or at once without a clip. Gestures that are stopped by it end just after it has
    /// faded in.
    Task<> CrossFade(Handle<AnimationClip> i_Clip, Handle<BodyMask> i_Mask, eBlendMode i_BlendMode,
                     const GestureConfig& i_Config, bool i_StopPreviousGesture);

    void Stop(float i_Delay, float i_Transition);
    /// These two reach every active gesture of the clip.
    void Stop(Handle<AnimationClip> i_Clip, float i_Delay, float i_Transition);
    void SetSpeed(Handle<AnimationClip> i_Clip, float i_Speed);

    bool IsPlaying() const { return !m_ActiveList.empty(); }
    /// Oldest first.
    const std::vector<Handle<AnimGestureBehaviour>>& ActiveList() const { return m_ActiveList; }

    float RootMotion() const override;
    void OnDeleteChild(TAnimBehaviour& i_Node) override;

private:
    Handle<TAnimBehaviour> play(std::unique_ptr<AnimGestureBehaviour> i_Node, const GestureConfig& i_Config,
                                bool i_StopPrevious);

    std::vector<Handle<AnimGestureBehaviour>> m_ActiveList;
};
}

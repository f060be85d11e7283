#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Object.h"

class AnimationClip;
class AnimatorController;
class BodyMask;
class DataReader;

namespace Ravix::Animation::AnimationSystem
{
class TAnimationState;

/// What a state plays. In content, a bare reference to a clip, a controller or a state asset will do.
class StateData
{
public:
    enum class eStateType
    {
        AnimationClip,
        RuntimeController,
        State
    };
    BOOST_DESCRIBE_NESTED_ENUM(eStateType, AnimationClip, RuntimeController, State)

    static void Describe(Fields<StateData>& i_Fields);
    void FromShorthand(const DataReader& i_Data);

    explicit StateData(eStateType i_Type = eStateType::AnimationClip) : m_StateType(i_Type) {}
    StateData(Handle<AnimationClip> i_Clip, Handle<BodyMask> i_Mask);
    StateData(Handle<AnimatorController> i_Controller, Handle<BodyMask> i_Mask);
    explicit StateData(Handle<TAnimationState> i_State);

    eStateType Type() const { return m_StateType; }
    Handle<AnimationClip> GetAnimationClip() const { return m_AnimationClip; }
    Handle<AnimatorController> RuntimeController() const { return m_RuntimeController; }
    Handle<TAnimationState> State() const { return m_State; }
    /// For a clip or a controller; a state asset brings its own.
    Handle<BodyMask> AvatarMask() const { return m_AvatarMask; }

    /// What its type selects is set.
    bool IsValid() const;

private:
    eStateType m_StateType;
    Handle<AnimationClip> m_AnimationClip;
    Handle<AnimatorController> m_RuntimeController;
    Handle<TAnimationState> m_State;
    Handle<BodyMask> m_AvatarMask;
};
}

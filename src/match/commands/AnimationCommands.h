/*
 * Declares the commands that drive a fighter's gestures and states. Each holds its settings as
 * private fields with defaults, which Describe lists by name, and overrides perform, the step that
 * InstantCommand's run calls. The fighter is held as a property and not as a pointer, so one
 * command can act on a different fighter with each Args that it gets.
 */
#pragma once

#include "animation/data/BlendMode.h"
#include "animation/data/GestureConfig.h"
#include "animation/data/StateData.h"
#include "match/commands/InstantCommand.h"

namespace Ravix::Commands
{
// Cross-fades a clip in as a gesture, limited by a body mask.
class CMD_PlayCharacterGesture final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_PlayCharacterGesture>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Character;
    Handle<AnimationClip> m_Clip;
    Handle<BodyMask> m_Mask;
    Animation::AnimationSystem::GestureConfig m_Config;
    // On by default, so that a new gesture replaces the one before it; off asks for both to be
    // kept.
    bool m_StopPreviousGesture = true;
};

/// Sets a state that has no fade-out of its own.
class CMD_PlayCharacterStateAnimation final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_PlayCharacterStateAnimation>& i_Fields);
    std::string CMD_NAME() const override { return "Play State"; }

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Character;
    // Tested with IsValid before use; a command left without a valid state does nothing.
    Animation::AnimationSystem::StateData m_StateData;
    int m_Layer = 0;
    Animation::AnimationSystem::eBlendMode m_BlendMode = Animation::AnimationSystem::eBlendMode::Blend;
    float m_Delay = 0.0f;
    float m_Speed = 1.0f;
    float m_Weight = 1.0f;
    float m_TransitionIn = 0.1f;
};

/// Sets a state, and may stop the gestures that would cover it.
class CMD_SetCharacterState final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_SetCharacterState>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Object;
    // Begins as the State kind, where CMD_PlayCharacterStateAnimation leaves the kind to
    // StateData's own default.
    Animation::AnimationSystem::StateData m_State{Animation::AnimationSystem::StateData::eStateType::State};
    int m_Layer = 0;
    Animation::AnimationSystem::eBlendMode m_BlendMode = Animation::AnimationSystem::eBlendMode::Blend;
    float m_DelayIn = 0.0f;
    float m_Speed = 1.0f;
    float m_Weight = 1.0f;
    float m_TransitionIn = 0.1f;
    // The one timing that CMD_PlayCharacterStateAnimation does not offer; that command passes zero
    // in its place.
    float m_TransitionOut = 0.1f;
    bool m_StopGestures = false;
};

// Fades out a fighter's gestures, either all of them or those of one clip. The states beneath are
// not touched.
class CMD_StopCharacterGesture final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_StopCharacterGesture>& i_Fields);
    std::string CMD_NAME() const override { return "Stop Character Gestures"; }

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Character;
    bool m_StopAll = true; ///< Otherwise only the gestures of the clip.
    // Read when m_StopAll is off; if it is null then, the command does nothing.
    Handle<AnimationClip> m_Clip;
    float m_Delay = 0.0f;
    float m_TransitionOut = 0.1f;
};
}

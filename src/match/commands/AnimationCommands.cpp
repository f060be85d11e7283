/*
 * Plays and stops animation on a fighter, through its AnimationController's gestures and states.
 * The base class's run calls perform, which resolves the fighter from the call's Args through
 * ControllerOf and hands the command's own fields to one of the two systems, or to both in
 * CMD_SetCharacterState. Nothing is kept between runs: perform is const, and the fighter is looked
 * up afresh each time. A run that finds no fighter, no controller or a controller lacking either
 * system ends without effect.
 */
#include "match/commands/AnimationCommands.h"

#include "animation/AnimationController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/BodyMask.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Commands
{
REGISTER_TYPE(CMD_PlayCharacterGesture);
REGISTER_TYPE(CMD_PlayCharacterStateAnimation);
REGISTER_TYPE(CMD_SetCharacterState);
REGISTER_TYPE(CMD_StopCharacterGesture);

using namespace Animation::AnimationSystem;

namespace
{
/// Null unless the object is a fighter whose animation is running.
const AnimationController* ControllerOf(const PropertyGetSceneObject& i_Fighter, const Args& i_Args)
{
    // The lookup is by component, so an object that exists but carries no TCharacter gives null
    // here, just as a missing object does.
    const auto* fighter = i_Fighter.Get<TCharacter>(i_Args);
    const AnimationController* controller = fighter ? fighter->GetAnimationController() : nullptr;
    // Both systems are tested together, so a caller may use either without a check of its own.
    // CMD_SetCharacterState relies on this, as it may use the two in one run.
    return controller && controller->Gestures() && controller->States() ? controller : nullptr;
}
}

void CMD_PlayCharacterGesture::Describe(Fields<CMD_PlayCharacterGesture>& i_Fields)
{
    i_Fields.Add("m_Character", &CMD_PlayCharacterGesture::m_Character)
        .Add("m_Clip", &CMD_PlayCharacterGesture::m_Clip)
        .Add("m_Mask", &CMD_PlayCharacterGesture::m_Mask)
        .Add("m_Config", &CMD_PlayCharacterGesture::m_Config)
        .Add("m_StopPreviousGesture", &CMD_PlayCharacterGesture::m_StopPreviousGesture);
}

std::string CMD_PlayCharacterGesture::CMD_NAME() const
{
    // The parentheses are needed: + binds tighter than ?:, so without them the joined text, and
    // not the clip, would stand as the condition. With no clip the label ends after "Play Gesture:
    // ".
    return "Play Gesture: " + (m_Clip ? m_Clip->Name() : "");
}

// Starts the clip as a gesture over the body parts of the mask. The blend mode is fixed to Blend
// here, whereas the state commands take theirs from a field.
void CMD_PlayCharacterGesture::perform(const Args& i_Args) const
{
    if (const AnimationController* controller = ControllerOf(m_Character, i_Args))
        controller->Gestures()->CrossFade(m_Clip, m_Mask, eBlendMode::Blend, m_Config, m_StopPreviousGesture);
}

void CMD_PlayCharacterStateAnimation::Describe(Fields<CMD_PlayCharacterStateAnimation>& i_Fields)
{
    i_Fields.Add("m_Character", &CMD_PlayCharacterStateAnimation::m_Character)
        .Add("m_StateData", &CMD_PlayCharacterStateAnimation::m_StateData)
        .Add("m_Layer", &CMD_PlayCharacterStateAnimation::m_Layer)
        .Add("m_BlendMode", &CMD_PlayCharacterStateAnimation::m_BlendMode)
        .Add("m_Delay", &CMD_PlayCharacterStateAnimation::m_Delay)
        .Add("m_Speed", &CMD_PlayCharacterStateAnimation::m_Speed)
        .Add("m_Weight", &CMD_PlayCharacterStateAnimation::m_Weight)
        .Add("m_TransitionIn", &CMD_PlayCharacterStateAnimation::m_TransitionIn);
}

void CMD_PlayCharacterStateAnimation::perform(const Args& i_Args) const
{
    // The state data is looked at once a controller is found, and data that is not valid leaves
    // the layer as it was. The closing 0.0f fills the place where CMD_SetCharacterState passes its
    // m_TransitionOut.
    if (const AnimationController* controller = ControllerOf(m_Character, i_Args); controller && m_StateData.IsValid())
        controller->States()->SetState(m_StateData, m_Layer, m_BlendMode,
                                       StateConfig(m_Delay, m_Speed, m_Weight, m_TransitionIn, 0.0f));
}

void CMD_SetCharacterState::Describe(Fields<CMD_SetCharacterState>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_SetCharacterState::m_Object)
        .Add("m_State", &CMD_SetCharacterState::m_State)
        .Add("m_Layer", &CMD_SetCharacterState::m_Layer)
        .Add("m_BlendMode", &CMD_SetCharacterState::m_BlendMode)
        .Add("m_DelayIn", &CMD_SetCharacterState::m_DelayIn)
        .Add("m_Speed", &CMD_SetCharacterState::m_Speed)
        .Add("m_Weight", &CMD_SetCharacterState::m_Weight)
        .Add("m_TransitionIn", &CMD_SetCharacterState::m_TransitionIn)
        .Add("m_TransitionOut", &CMD_SetCharacterState::m_TransitionOut)
        .Add("m_StopGestures", &CMD_SetCharacterState::m_StopGestures);
}

std::string CMD_SetCharacterState::CMD_NAME() const
{
    return "Set " + m_Object.ToString() + " State";
}

// Stops the gestures first, if asked to, and then sets the state with fade times of its own.
void CMD_SetCharacterState::perform(const Args& i_Args) const
{
    // How long stopped gestures take to fade. It is apart from m_TransitionIn and m_TransitionOut,
    // so tuning the state's blend does not alter it.
    constexpr float GestureFade = 0.1f;
    const AnimationController* controller = ControllerOf(m_Object, i_Args);
    if (!controller)
        return;
    // The zero is the delay: gestures begin to fade at once, even when m_DelayIn holds the state
    // back. With m_DelayIn at 0.5, they are told to stop without waiting for that half second.
    if (m_StopGestures)
        controller->Gestures()->Stop(0.0f, GestureFade);
    controller->States()->SetState(m_State, m_Layer, m_BlendMode,
                                   StateConfig(m_DelayIn, m_Speed, m_Weight, m_TransitionIn, m_TransitionOut));
}

void CMD_StopCharacterGesture::Describe(Fields<CMD_StopCharacterGesture>& i_Fields)
{
    i_Fields.Add("m_Character", &CMD_StopCharacterGesture::m_Character)
        .Add("m_StopAll", &CMD_StopCharacterGesture::m_StopAll)
        .Add("m_Clip", &CMD_StopCharacterGesture::m_Clip)
        .Add("m_Delay", &CMD_StopCharacterGesture::m_Delay)
        .Add("m_TransitionOut", &CMD_StopCharacterGesture::m_TransitionOut);
}

// Chooses between two forms of Stop, one for all gestures and one for a single clip; the delay and
// the fade-out apply to both.
void CMD_StopCharacterGesture::perform(const Args& i_Args) const
{
    const AnimationController* controller = ControllerOf(m_Character, i_Args);
    if (!controller)
        return;
    // m_StopAll wins over the clip: with both set, all gestures stop and m_Clip is not read. With
    // m_StopAll off and no clip, nothing is stopped.
    if (m_StopAll)
        controller->Gestures()->Stop(m_Delay, m_TransitionOut);
    else if (m_Clip)
        controller->Gestures()->Stop(m_Clip, m_Delay, m_TransitionOut);
}
}

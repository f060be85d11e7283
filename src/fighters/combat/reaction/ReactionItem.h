#pragma once

#include "animation/data/GestureConfig.h"
#include "framework/helpers/Enabler.h"
#include "sequencing/commands/RunCommandList.h"

class AnimationClip;
class BodyMask;

namespace Ravix::Game::Combats::Reaction
{
BOOST_DEFINE_ENUM_CLASS(eReactionDirection, FromAny, FromLeft, FromRight, FromFront, FromBack, FromTop, FromBottom)
/// `AgainstDirection` faces the side that the hit came from.
BOOST_DEFINE_ENUM_CLASS(eReactionRotation, None, FollowDirection, AgainstDirection)

/// One way of taking a hit: its clips, how they play, and the commands around them.
class ReactionItem
{
public:
    using eGestureType = Animation::AnimationSystem::eGestureType;

    static void Describe(Fields<ReactionItem>& i_Fields);

    /// A new random pick at every call; null without clips.
    AnimationClip* GetAnimationClip() const;
    BodyMask* Mask() const { return m_Mask; }
    bool UseRootMotion() const { return m_UseRootMotion; }
    float TransitionIn() const { return m_TransitionIn; }
    float TransitionOut() const { return m_TransitionOut; }
    float Speed() const { return m_Speed; }
    eGestureType GestureType() const { return m_GestureType; }
    eReactionDirection Direction() const { return m_Direction; }
    eReactionRotation Rotation() const { return m_Rotation; }
    float Gravity() const { return m_Gravity; }
    /// Seconds after which it may be cut short.
    float CancelTime() const { return m_CancelTime.IsEnabled() ? m_CancelTime.Value() : 9999.0f; }

    /// Whether a push, in the victim's space, comes from the side that the item is meant for.
    bool EvaluateDirection(const Vector3& i_Direction) const;
    bool EvaluateConditions(const Commands::Args& /*i_Args*/) const { return true; }

    void OnEnter(const Commands::Args& i_Args) const { m_OnEnter.Run(i_Args); }
    void OnExit(const Commands::Args& i_Args) const { m_OnExit.Run(i_Args); }
    /// Makes the exit's copies now, since the reaction may end in a frame that makes nothing else.
    void PrepareExit() const { m_OnExit.Prepare(); }

private:
    bool m_UseRootMotion = true;
    float m_TransitionIn = 0.05f;
    float m_TransitionOut = 0.05f;
    Handle<BodyMask> m_Mask;
    float m_Speed = 1.0f;
    eGestureType m_GestureType = eGestureType::Default;
    std::vector<Handle<AnimationClip>> m_Clips;
    eReactionDirection m_Direction = eReactionDirection::FromAny;
    eReactionRotation m_Rotation = eReactionRotation::AgainstDirection;
    float m_Gravity = 1.0f;
    Helpers::EnablerFloat m_CancelTime{0.5f};
    Commands::RunCommandList m_OnEnter;
    Commands::RunCommandList m_OnExit;
};
}

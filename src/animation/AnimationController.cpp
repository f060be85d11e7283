/*
 * Stands between fighter code and the animator: it has the graph built, passes calls on when there
 * is an animator, and keeps the root motion of the latest step. SetRefs must find the animator
 * before Initialize uses it.
 */
#include "animation/AnimationController.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Animation::AnimationSystem
{
REGISTER_TYPE(AnimationController);

void AnimationController::Describe(Fields<AnimationController>& i_Fields)
{
    i_Fields.Add("m_Animator", &AnimationController::m_Animator);
}

void AnimationController::SetRefs()
{
    m_Animator = GetComponent<Animator>();
}

void AnimationController::Initialize(TAnimatedCharacter* i_Character)
{
    // Comes first because building the graph asks GetTime for this character's clock.
    m_Character = i_Character;
    m_AnimationSystem.Initialize(*this);
    if (!m_Animator)
        return;
    // Unsubscribing first keeps a second Initialize from handling each step twice.
    m_Animator->OnRootMotion.UnsubscribeAll(this);
    m_Animator->OnRootMotion.Subscribe(this, &AnimationController::OnRootMotion);
}

void AnimationController::SetUpdateMode(Animator::eUpdateMode i_Mode)
{
    if (m_Animator)
        m_Animator->SetUpdateMode(i_Mode);
}

Handle<Transform> AnimationController::GetBone(eHumanBone i_Bone) const
{
    return m_Animator ? m_Animator->GetBone(i_Bone) : Handle<Transform>();
}

void AnimationController::UseRootMotion(bool i_Position, bool i_Rotation)
{
    SetCanUseRootMotionPosition(i_Position);
    SetCanUseRootMotionRotation(i_Rotation);
}

// With the position switched off and the rotation's weight at 1 this still gives 1; with both at
// 0.6 it gives 0.
float AnimationController::GetRootMotionPosition() const
{
    return RootMotionPosition() >= 1.0f ? 1.0f : GetRootMotionRotation();
}

void AnimationController::OnRootMotion()
{
    m_Animator->SetApplyRootMotion(true);
    m_RootMotionDelta = {m_Animator->DeltaPosition(), m_Animator->DeltaRotation()};
}
}

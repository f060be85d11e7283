#pragma once

#include "animation/AnimationSystem.h"
#include "animation/TAnimatedCharacter.h"
#include "animation/outputs/GesturesOutput.h"
#include "animation/outputs/StateOutput.h"
#include "engine/animation/Animator.h"

namespace Ravix::Animation::AnimationSystem
{
/// What fighter code animates a model through. It sits beside the model's animator.
class AnimationController : public Component
{
public:
    static void Describe(Fields<AnimationController>& i_Fields);

    void SetRefs() override;
    void OnDestroying() override { m_AnimationSystem.destroyGraph(); }

    /// Builds the graph, on the character's clock.
    void Initialize(TAnimatedCharacter* i_Character);
    /// The engine steps the graph, so a fighter's frame has nothing to do here.
    void OnUpdate() {}

    Handle<Animator> GetAnimator() const { return m_Animator; }
    AnimationSystem& GetAnimationSystem() { return m_AnimationSystem; }
    /// The character's clock; game time without a character.
    Commands::TimeMode GetTime() const { return m_Character ? m_Character->GetTime() : Commands::TimeMode(); }

    /// None while there is no graph.
    Handle<GesturesOutput> Gestures() const { return m_AnimationSystem.Gestures(); }
    Handle<StateOutput> States() const { return m_AnimationSystem.States(); }

    void SetUpdateMode(Animator::eUpdateMode i_Mode);
    /// None when the model has no such bone.
    Handle<Transform> GetBone(eHumanBone i_Bone) const;

    void SetCanUseRootMotionPosition(bool i_Use) { m_AnimationSystem.SetUseRootMotionPosition(i_Use); }
    void SetCanUseRootMotionRotation(bool i_Use) { m_AnimationSystem.SetUseRootMotionRotation(i_Use); }
    void UseRootMotion(bool i_Position, bool i_Rotation);

    /// Weights from 0 to 1.
    float RootMotionPosition() const { return m_AnimationSystem.RootMotionPosition(); }
    float RootMotionRotation() const { return m_AnimationSystem.RootMotionRotation(); }

    /// Decisions, 0 or 1: root motion is used whole once a node that asks for it has faded in, and until then not at
    /// all. Using the rotation brings the position with it.
    float GetRootMotionPosition() const;
    float GetRootMotionRotation() const { return RootMotionRotation() >= 1.0f ? 1.0f : 0.0f; }
    bool IsUsingRootMotion() const { return GetRootMotionPosition() >= 1.0f; }

    /// Of the latest animation step: metres in world space, and a turn to follow the model's rotation.
    const Vector3& RootMotionDeltaPosition() const { return m_RootMotionDelta.Position; }
    void SetRootMotionDeltaPosition(const Vector3& i_Delta) { m_RootMotionDelta.Position = i_Delta; }
    const Quaternion& RootMotionDeltaRotation() const { return m_RootMotionDelta.Rotation; }
    void SetRootMotionDeltaRotation(const Quaternion& i_Delta) { m_RootMotionDelta.Rotation = i_Delta; }

private:
    void OnRootMotion();

    Handle<Animator> m_Animator;
    AnimationSystem m_AnimationSystem;
    Handle<TAnimatedCharacter> m_Character;
    RootMotion m_RootMotionDelta;
};
}

#pragma once

#include "fighters/combat/CombatTypes.h"
#include "fighters/combat/hitbox/HitBoxData.h"
#include "fighters/combat/strike/StrikeEffects.h"
#include "presentation/trails/TrailData.h"
#include "sequencing/tracks/RunStrikeSequence.h"

class BodyMask;

namespace Ravix::Animation::AnimationSystem
{
class AnimationController;
}

namespace Ravix::Game::Combats::Strike
{
BOOST_DEFINE_ENUM_CLASS(eMeleeMotion, None, RootMotion, MotionWarp)

/// One attack move: its clip and timeline, its hit boxes, what it costs and deals, and the feedback of its hits. Every
/// `i_T` is the share of the strike that has passed when its phases play at `i_Speed`.
class Strike : public Asset
{
public:
    using AnimationController = Animation::AnimationSystem::AnimationController;
    using StrikeSpeed = Tracks::StrikeSpeed;

    static void Describe(Fields<Strike>& i_Fields);
    /// Snaps the timeline to the clip's frames.
    void OnEditorValidate();

    const HitBoxData& GetHitBoxData() const { return m_HitBox; }
    const Helpers::TrailData& GetTrailData() const { return m_Trail; }
    AnimationClip* Clip() const { return m_Clip; }
    /// Seconds; 0 without a clip.
    float ClipLength() const;
    float TransitionIn() const { return m_TransitionIn; }
    float TransitionOut() const { return m_TransitionOut; }
    eMeleeMotion Motion() const { return m_Motion; }
    Tracks::StrikeSequence& Sequence() const { return m_Sequence.Value(); }
    float Gravity() const { return 1.0f; }

    /// A strike that is marked as both is neither.
    bool IsKnockDown() const { return m_IsKnockDown && !m_IsTakeDown; }
    bool IsTakeDown() const { return m_IsTakeDown && !m_IsKnockDown; }
    /// What the target plays from the strike's start, in place of being hit.
    Reaction::Reaction* SyncReaction() const { return m_SyncReaction; }

    float Power() const { return m_Power; }
    float Energy() const { return m_Energy; }
    float Damage() const { return m_Damage; }
    /// For editing tools.
    void SetValue(float i_Power, float i_Energy, float i_Damage);

    float AnticipationSpeed() const { return m_AnticipationSpeed; }
    StrikeSpeed GetSpeed() const { return GetModifiedSpeed(m_AnticipationSpeed); }
    StrikeSpeed GetModifiedSpeed(float i_Anticipation) const
    {
        return {i_Anticipation, m_StrikeSpeed, m_RecoverySpeed};
    }
    Tracks::StrikeDuration GetDuration(const StrikeSpeed& i_Speed) const;
    Tracks::StrikeRatio GetPhasesDilatedRatios(const StrikeSpeed& i_Speed) const;

    bool CanCancel(float i_T, const StrikeSpeed& i_Speed) const;
    bool CanUseRootMotion(float i_T, const StrikeSpeed& i_Speed) const;
    /// The progress through the warp, from 0 to 1; -1 outside it.
    float GetMotionWarpTime(float i_T, const StrikeSpeed& i_Speed, const Commands::Args& i_Args) const;
    const Tracks::ClipMotionWarp& GetClipMotionWarp() const;

    void Run(AnimationController& i_Controller, float i_ClipDuration, const StrikeSpeed& i_Speed,
             std::shared_ptr<Commands::ICancellable> i_Cancel, const Commands::Args& i_Args) const;
    void Stop(AnimationController& i_Controller, Tracks::CancelStrikeSequence& i_Cancel,
              const Commands::Args& i_Args) const;

    bool CanHit(const Commands::Args& /*i_Args*/) const { return true; }
    /// Self is the attacker, and the target is what was hit.
    void OnHit(const Commands::Args& i_Args, const Vector3& i_Point, const Vector3& i_Direction) const;

    // Moments at which no strike does anything.
    void OnStrike(const Commands::Args& /*i_Args*/) const {}
    void OnBlocked(const Commands::Args& /*i_Args*/, const Reaction::ReactionInput& /*i_Input*/) const {}
    void OnParried(const Commands::Args& /*i_Args*/, const Reaction::ReactionInput& /*i_Input*/) const {}

    std::string EditorModelPath; ///< The model on which tools show it.

private:
    /// Where a clip of the timeline starts and ends, as shares of the strike.
    Vector2 windowOf(const Tracks::Clip& i_Clip, const StrikeSpeed& i_Speed) const;

    HitBoxData m_HitBox;
    Helpers::TrailData m_Trail;
    StrikeEffects m_Effects;
    Handle<AnimationClip> m_Clip;
    Handle<BodyMask> m_Mask;
    float m_TransitionIn = 0.05f;
    float m_TransitionOut = 0.05f;
    bool m_IsKnockDown = false;
    bool m_IsTakeDown = false;
    eMeleeMotion m_Motion = eMeleeMotion::None;
    Handle<Reaction::Reaction> m_SyncReaction;
    Tracks::RunStrikeSequence m_Sequence;
    float m_Power = 1.0f;
    float m_Energy = 1.0f;
    float m_Damage = 1.0f;
    float m_AnticipationSpeed = 1.0f;
    float m_StrikeSpeed = 1.0f;
    float m_RecoverySpeed = 1.0f;
    Commands::RunCommandList m_OnStart;
    Commands::RunCommandList m_OnFinish;
    Commands::RunCommandList m_OnHit;
};
}

/*
 * Plays one attack and answers questions about its timing. Run starts the clip as a gesture and
 * the timeline beside it, and Stop ends the gesture and cancels the timeline through its token. In
 * between, callers ask with the elapsed share of the strike whether it may be cancelled, may use
 * root motion or is warping. Those answers come from clips on the timeline, converted by windowOf,
 * so the speed given must be the one that the strike was run with.
 */
#include "fighters/combat/strike/Strike.h"

#include "animation/AnimationController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/BodyMask.h"
#include "fighters/combat/reaction/Reaction.h"
#include "framework/utils/ProjectUtils.h"

namespace Ravix::Game::Combats::Strike
{
REGISTER_TYPE(Strike);

using Animation::AnimationSystem::eBlendMode;
using Animation::AnimationSystem::GestureConfig;
using Commands::Args;
using namespace Tracks;

void Strike::Describe(Fields<Strike>& i_Fields)
{
    i_Fields.Add("m_HitBox", &Strike::m_HitBox)
        .Add("m_Trail", &Strike::m_Trail)
        .Add("m_Effects", &Strike::m_Effects)
        .Add("m_Clip", &Strike::m_Clip)
        .Add("m_Mask", &Strike::m_Mask)
        .Add("m_TransitionIn", &Strike::m_TransitionIn)
        .Add("m_TransitionOut", &Strike::m_TransitionOut)
        .Add("m_IsKnockDown", &Strike::m_IsKnockDown)
        .Add("m_IsTakeDown", &Strike::m_IsTakeDown)
        .Add("m_Motion", &Strike::m_Motion)
        .Add("m_SyncReaction", &Strike::m_SyncReaction)
        .Add("m_Sequence", &Strike::m_Sequence)
        .Add("m_Power", &Strike::m_Power)
        .Add("m_Energy", &Strike::m_Energy)
        .Add("m_Damage", &Strike::m_Damage)
        .Add("m_AnticipationSpeed", &Strike::m_AnticipationSpeed)
        .Add("m_StrikeSpeed", &Strike::m_StrikeSpeed)
        .Add("m_RecoverySpeed", &Strike::m_RecoverySpeed)
        .Add("m_OnStart", &Strike::m_OnStart)
        .Add("m_OnFinish", &Strike::m_OnFinish)
        .Add("m_OnHit", &Strike::m_OnHit)
        .Add("EditorModelPath", &Strike::EditorModelPath)
        .Action("SnapToFrames", &Strike::OnEditorValidate);
}

void Strike::OnEditorValidate()
{
    // Without a clip there are no frames to snap to, and the timeline stays as it is.
    if (m_Clip)
        m_Sequence.UpdateSequenceFrame(Utils::ProjectUtils::GetClipFrames(m_Clip));
}

float Strike::ClipLength() const
{
    return m_Clip ? m_Clip->Length() : 0.0f;
}

void Strike::SetValue(float i_Power, float i_Energy, float i_Damage)
{
    m_Power = i_Power;
    m_Energy = i_Energy;
    m_Damage = i_Damage;
}

StrikeDuration Strike::GetDuration(const StrikeSpeed& i_Speed) const
{
    return StrikeDuration::Of(ClipLength(), m_Sequence.GetPhasesRatio(), i_Speed);
}

StrikeRatio Strike::GetPhasesDilatedRatios(const StrikeSpeed& i_Speed) const
{
    return m_Sequence.GetPhasesDilatedRatios(i_Speed);
}

// The phases have speeds of their own, so a change of speed shifts the share at which a clip
// starts or ends. Both ends are converted here before they are compared with an elapsed share.
Vector2 Strike::windowOf(const Tracks::Clip& i_Clip, const StrikeSpeed& i_Speed) const
{
    return {m_Sequence.GetDilated(i_Clip.TimeStart(), i_Speed), m_Sequence.GetDilated(i_Clip.TimeEnd(), i_Speed)};
}

// The clip marks the span in which cancelling is forbidden, both ends included. With a window from
// 0.2 to 0.6, a share of 0.2 or 0.6 is refused and 0.61 is allowed.
bool Strike::CanCancel(float i_T, const StrikeSpeed& i_Speed) const
{
    const Vector2 window = windowOf(m_Sequence.GetTrack<TrackCancel>()->GetClip(), i_Speed);
    return i_T < window.x || i_T > window.y;
}

// Only the end of the clip counts: the answer is false before and during it, and true after it.
bool Strike::CanUseRootMotion(float i_T, const StrikeSpeed& i_Speed) const
{
    return i_T > windowOf(m_Sequence.GetTrack<TrackRootMotion>()->GetClip(), i_Speed).y;
}

float Strike::GetMotionWarpTime(float i_T, const StrikeSpeed& i_Speed, const Args& i_Args) const
{
    const Vector2 window = windowOf(GetClipMotionWarp(), i_Speed);
    // The conditions are evaluated only inside the window. Their failure gives the same -1 as
    // being outside, so callers must test for a negative value before they use the progress.
    if (i_T < window.x || i_T > window.y || !GetClipMotionWarp().EvaluateConditions(i_Args))
        return -1.0f;
    // In a window from 0.2 to 0.6, a share of 0.3 gives 0.1 / 0.4, a progress of 0.25.
    return Math::SafeDivide(i_T - window.x, window.y - window.x, 1.0f);
}

const ClipMotionWarp& Strike::GetClipMotionWarp() const
{
    return m_Sequence.GetTrack<TrackMotionWarp>()->GetClip();
}

void Strike::Run(AnimationController& i_Controller, float i_ClipDuration, const StrikeSpeed& i_Speed,
                 std::shared_ptr<ICancellable> i_Cancel, const Args& i_Args) const
{
    m_OnStart.Run(i_Args);
    // The gesture begins at the anticipation speed; the speeds of the later phases go only to the
    // sequence below. Motion warping turns root motion on too, as does everything but None.
    const GestureConfig config(0.0f, i_ClipDuration, i_Speed.Anticipation, m_Motion != eMeleeMotion::None,
                               m_TransitionIn, m_TransitionOut);
    if (const auto gestures = i_Controller.Gestures())
        gestures->CrossFade(m_Clip, m_Mask, eBlendMode::Blend, config, true);
    m_Sequence.Run(Name(), i_Controller.GetTime(), i_Speed, GetDuration(i_Speed), m_Clip, std::move(i_Cancel), i_Args);
}

// The token must be the one that was given to Run, or the timeline is not told to stop. The finish
// commands run before the gesture fades out and before the token is set.
void Strike::Stop(AnimationController& i_Controller, CancelStrikeSequence& i_Cancel, const Args& i_Args) const
{
    m_OnFinish.Run(i_Args);
    if (const auto gestures = i_Controller.Gestures())
        gestures->Stop(m_Clip, 0.0f, m_TransitionOut);
    i_Cancel.SetIsCancelled(true);
}

void Strike::OnHit(const Args& i_Args, const Vector3& i_Point, const Vector3& i_Direction) const
{
    m_Effects.RunEffects(i_Args, i_Point, i_Direction);
    m_OnHit.Run(i_Args);
}
}

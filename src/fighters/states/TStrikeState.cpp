/*
 * Plays the machine's strike and times it on the fighter's clock. `prepare` comes first, and
 * `play` may follow only if it returned true, because it uses the strike and the animation
 * controller unchecked. `stop` ends what `play` began. Phase and progress are worked out from the
 * elapsed time on each call, so there is no stored phase to keep in step.
 */
#include "fighters/states/TStrikeState.h"

#include "animation/AnimationController.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/reaction/Reaction.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "fighters/states/TCharacterStateMachine.h"

namespace Ravix::Game::Characters
{
namespace
{
void UseRootMotion(const TCharacter* i_Fighter, bool i_Use)
{
    if (AnimationController* controller = i_Fighter ? i_Fighter->GetAnimationController() : nullptr)
        controller->UseRootMotion(i_Use, i_Use);
}
}

bool TStrikeState::CanCancel() const
{
    return !m_Strike || m_Strike->CanCancel(progress(), m_Speed);
}

bool TStrikeState::TryToCancel()
{
    if (!CanCancel())
        return false;
    ForceCancel();
    return true;
}

void TStrikeState::ForceCancel()
{
    m_StateMachine->ToMove();
}

bool TStrikeState::prepare()
{
    // A missing controller also leaves the strike null, so one test of `m_Strike` covers both.
    m_Strike = Character()->GetAnimationController() ? m_StateMachine->GetStrike() : nullptr;
    // The strike works on its own clone, so that the machine aiming elsewhere does not redirect it
    // midway.
    m_Args = m_StateMachine->GetArgs().Clone();
    m_StartTime = CurrentTime();
    m_Warp = {};
    return m_Strike;
}

void TStrikeState::play(const Tracks::StrikeSpeed& i_Speed)
{
    m_Speed = i_Speed;
    m_Duration = m_Strike->GetDuration(m_Speed);
    // Each play gets a new token, so cancelling one strike cannot touch the next.
    m_Cancel = std::make_shared<Tracks::CancelStrikeSequence>();
    if (IUnitDriver* driver = DriverOf(Character()))
        driver->SetGravityInfluence(GRAVITY_INFLUENCE_KEY, m_Strike->Gravity());
    m_Strike->Run(*Character()->GetAnimationController(), m_Strike->ClipLength(), m_Speed, m_Cancel, m_Args);
}

TCharacter* TStrikeState::playSyncReaction() const
{
    TCharacter* victim = target();
    // Only a motion-warp strike with a reaction of its own and a fighter as target puts the victim
    // into it.
    if (!victim || !m_Strike->SyncReaction() || m_Strike->Motion() != Combats::Strike::eMeleeMotion::MotionWarp)
        return nullptr;
    victim->GetCombat()->PlayReaction(m_Args.Self(), m_Strike->SyncReaction(),
                                      {Zero, m_Strike->Power(), m_Strike->Damage(), 0});
    return victim;
}

void TStrikeState::stop()
{
    if (IUnitDriver* driver = DriverOf(Character()))
        driver->RemoveGravityInfluence(GRAVITY_INFLUENCE_KEY);
    // Emptying the member first makes a second `stop` skip the strike. Without a strike or
    // controller to stop it through, the token is just marked as cancelled.
    const auto cancel = std::exchange(m_Cancel, nullptr);
    AnimationController* controller = Character()->GetAnimationController();
    if (m_Strike && cancel && controller)
        m_Strike->Stop(*controller, *cancel, m_Args);
    else if (cancel)
        cancel->SetIsCancelled(true);
}

void TStrikeState::onEnterPhaseFinish()
{
    m_StateMachine->ToMove();
}

eStrikePhase TStrikeState::phaseNow() const
{
    if (!m_Strike || m_Duration.Total() <= 0.0f)
        return eStrikePhase::None;

    const float elapsed = CurrentTime() - m_StartTime;
    // With anticipation 0.25, strike 0.25, total 1.0 and transition out 0.25, the phase is
    // `Anticipation` up to and including 0.25, `Strike` up to and including 0.5, `Recovery` below
    // 0.75 and `None` from there on.
    const float strikeEnd = m_Duration.Anticipation + m_Duration.Strike;
    if (elapsed <= m_Duration.Anticipation)
        return eStrikePhase::Anticipation;
    if (elapsed <= strikeEnd)
        return eStrikePhase::Strike;
    return elapsed < m_Duration.Total() - m_Strike->TransitionOut() ? eStrikePhase::Recovery : eStrikePhase::None;
}

float TStrikeState::progress() const
{
    // A strike with no duration counts as fully passed.
    return Math::SafeDivide(CurrentTime() - m_StartTime, m_Duration.Total(), 1.0f);
}

void TStrikeState::warp(bool i_UseRootMotionOutside)
{
    // While the warp's step returns true, root motion is left as it is.
    if (m_Warp.Step(m_Strike->GetMotionWarpTime(progress(), m_Speed, m_Args), m_Strike->GetClipMotionWarp(), m_Args))
        return;
    UseRootMotion(target(), true);
    UseRootMotion(Character(), i_UseRootMotionOutside);
}

TCharacter* TStrikeState::target() const
{
    // Until a fighter has aimed at something, its arguments name the fighter itself.
    return m_Args.Target() == m_Args.Self() ? nullptr : m_Args.GetComponentFromTarget<TCharacter>();
}
}

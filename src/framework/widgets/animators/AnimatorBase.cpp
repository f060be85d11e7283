/*
 * Runs the shared life cycle of components that drive one tween. Enabling subscribes to the game
 * reset, resets the value and may start the animation; disabling undoes the subscription and
 * stops. A derived class calls the base StartAnimation, builds its tween and hands it to Play,
 * which stores and configures it.
 */
#include "framework/widgets/animators/AnimatorBase.h"

#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"
#include "framework/extensions/SelvorNeededExtensions.h"
#include "framework/loop/GameManagerBase.h"

using namespace RavixSDK;

namespace SelvorSDKSlim
{
void AnimatorBase::Describe(Fields<AnimatorBase>& i_Fields)
{
    i_Fields.Add("PlayWhenEnabled", &AnimatorBase::PlayWhenEnabled)
        .Add("RandomStartTime", &AnimatorBase::RandomStartTime)
        .Add("StartTime", &AnimatorBase::StartTime)
        .Add("UsePresetTweenId", &AnimatorBase::UsePresetTweenId)
        .Add("Id", &AnimatorBase::Id)
        .Add("PresetTweenId", &AnimatorBase::PresetTweenId)
        .Add("Duration", &AnimatorBase::Duration)
        .Add("Ease", &AnimatorBase::Ease)
        .Add("IsRelative", &AnimatorBase::IsRelative)
        .Add("UpdateType", &AnimatorBase::UpdateType)
        .Add("UpdateFrameIndependant", &AnimatorBase::UpdateFrameIndependant)
        .Add("LoopCount", &AnimatorBase::LoopCount)
        .Add("LoopType", &AnimatorBase::LoopType);
}

void AnimatorBase::OnCreated()
{
    // Drawn once at creation, replacing the authored StartTime; later enables reuse the same
    // phase.
    if (RandomStartTime)
        StartTime = Random::Value();
}

void AnimatorBase::OnEnabled()
{
    GameManagerBase::OnGameReset.Subscribe(this, &AnimatorBase::OnGameReset);
    // Comes before the start, so a derived class can record its initial value before a tween
    // changes it.
    ResetValues();
    if (PlayWhenEnabled)
        StartAnimation();
}

void AnimatorBase::OnDisabled()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &AnimatorBase::OnGameReset);
    StopAnimation();
}

void AnimatorBase::OnGameReset()
{
    if (!SelvorNeededExtensions::Contains(TweenIdsBase::IdsBase, FinalID()))
        ResetValues();
}

void AnimatorBase::StartAnimation()
{
    // Finishes the earlier tween before a derived class adopts a new one, as only one handle is
    // kept.
    m_Tween.Complete();
    m_IsPlaying = true;
}

void AnimatorBase::StopAnimation()
{
    m_IsPlaying = false;
    m_Tween.Complete();
}

void AnimatorBase::RestartAnimation()
{
    ResetValues();
    StartAnimation();
}

void AnimatorBase::SetId(const Tween& i_Tween)
{
    if (FinalID() != k_NoId)
        i_Tween.SetId(FinalID());
}

void AnimatorBase::Adopt(const Tween& i_Tween)
{
    m_Tween = i_Tween.SetEase(Ease);
    // Other counts, 0 included, leave the tween's own loop setting alone.
    if (LoopCount == Tween::Forever || LoopCount > 0)
        m_Tween.SetLoops(LoopCount, LoopType);
}

void AnimatorBase::Play(const Tween& i_Tween)
{
    Adopt(i_Tween);
    SetId(i_Tween);
    // The phase must lie strictly between 0 and 1. A StartTime of 0.25 with a Duration of 2 jumps
    // to 0.5 seconds.
    if (StartTime > 0.0f && StartTime < 1.0f)
        i_Tween.Goto(StartTime * Duration);
}

Tween AnimatorBase::Timed(const Tween& i_Tween) const
{
    return i_Tween.SetUpdate(UpdateType).SetClock(UpdateFrameIndependant ? eClock::Unscaled : eClock::Scaled);
}
}

/*
 * Describes the settings structs of the tweens, binding each member to the name it goes by in
 * content. There is no tween logic here: the structs only carry authored values to whoever starts
 * a tween. The names are plain strings, so renaming a member does not rename its key.
 */
#include "framework/helpers/TweenData.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Helpers
{
void PunchTweenData::Describe(Fields<PunchTweenData>& i_Fields)
{
    i_Fields.Add("Power", &PunchTweenData::Power)
        .Add("Duration", &PunchTweenData::Duration)
        .Add("Vibration", &PunchTweenData::Vibration)
        .Add("Elasticity", &PunchTweenData::Elasticity);
}

// The keys match those of `PunchTweenData`, but `Power` is a single number here instead of a
// vector.
void PunchTweenDataFloat::Describe(Fields<PunchTweenDataFloat>& i_Fields)
{
    i_Fields.Add("Power", &PunchTweenDataFloat::Power)
        .Add("Duration", &PunchTweenDataFloat::Duration)
        .Add("Vibration", &PunchTweenDataFloat::Vibration)
        .Add("Elasticity", &PunchTweenDataFloat::Elasticity);
}

void SimpleTweenData::Describe(Fields<SimpleTweenData>& i_Fields)
{
    i_Fields.Add("Duration", &SimpleTweenData::Duration)
        .Add("Ease", &SimpleTweenData::Ease)
        .Add("Delay", &SimpleTweenData::Delay);
}

void FromToTweenDataVector::Describe(Fields<FromToTweenDataVector>& i_Fields)
{
    i_Fields.Add("From", &FromToTweenDataVector::From)
        .Add("To", &FromToTweenDataVector::To)
        .Add("Duration", &FromToTweenDataVector::Duration)
        .Add("Ease", &FromToTweenDataVector::Ease)
        .Add("Delay", &FromToTweenDataVector::Delay);
}

// Showing and hiding each have their own position, duration and ease, so the two may run at
// different speeds.
void UncoverAnimationParameters::Describe(Fields<UncoverAnimationParameters>& i_Fields)
{
    i_Fields.Add("IsAnimate", &UncoverAnimationParameters::IsAnimate)
        .Add("ShowPosition", &UncoverAnimationParameters::ShowPosition)
        .Add("ShowDuration", &UncoverAnimationParameters::ShowDuration)
        .Add("ShowEase", &UncoverAnimationParameters::ShowEase)
        .Add("HidePosition", &UncoverAnimationParameters::HidePosition)
        .Add("HideDuration", &UncoverAnimationParameters::HideDuration)
        .Add("HideEase", &UncoverAnimationParameters::HideEase);
}
}

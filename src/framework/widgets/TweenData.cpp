/*
 * Pairs the timing fields of both tween records with text keys. The keys are separate strings, so
 * renaming a member leaves its key as it was, and a new field needs its own entry.
 */
#include "framework/widgets/TweenData.h"

#include "engine/core/data/Fields.h"

namespace SelvorSDKSlim::Animation
{
void TweenData::Describe(Fields<TweenData>& i_Fields)
{
    i_Fields.Add("Delay", &TweenData::Delay)
        .Add("Duration", &TweenData::Duration)
        .Add("Ease", &TweenData::Ease)
        .Add("LoopCount", &TweenData::LoopCount);
}

void TweenDataInOut::Describe(Fields<TweenDataInOut>& i_Fields)
{
    i_Fields.Add("DurationIn", &TweenDataInOut::DurationIn)
        .Add("DurationOut", &TweenDataInOut::DurationOut)
        .Add("EaseIn", &TweenDataInOut::EaseIn)
        .Add("EaseOut", &TweenDataInOut::EaseOut);
}
}

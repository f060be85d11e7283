#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace SelvorSDKSlim::Animation
{
/// The timing of one tween, in seconds.
struct TweenData
{
    static void Describe(Fields<TweenData>& i_Fields);

    float Delay = 0.0f;
    float Duration = 0.0f;
    eEase Ease = DefaultEase;
    int LoopCount = 0;
};

/// The timing of a tween and of its way back.
struct TweenDataInOut
{
    static void Describe(Fields<TweenDataInOut>& i_Fields);

    float DurationIn = 0.0f;
    float DurationOut = 0.0f;
    eEase EaseIn = DefaultEase;
    eEase EaseOut = DefaultEase;
};
}

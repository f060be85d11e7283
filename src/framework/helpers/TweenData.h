#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Ease.h"

namespace Ravix::Game::Helpers
{
/// The authored settings of a punch tween. Here and below, times are seconds.
struct PunchTweenData
{
    static void Describe(Fields<PunchTweenData>& i_Fields);

    Vector3 Power = Zero;
    float Duration = 0.0f;
    int Vibration = 10;
    float Elasticity = 1.0f;
};

/// A punch of the same power on every axis.
struct PunchTweenDataFloat
{
    static void Describe(Fields<PunchTweenDataFloat>& i_Fields);

    float Power = 0.0f;
    float Duration = 0.0f;
    int Vibration = 10;
    float Elasticity = 1.0f;
};

struct SimpleTweenData
{
    static void Describe(Fields<SimpleTweenData>& i_Fields);

    float Duration = 0.0f;
    eEase Ease = DefaultEase;
    float Delay = 0.0f;
};

struct FromToTweenDataVector
{
    static void Describe(Fields<FromToTweenDataVector>& i_Fields);

    Vector3 From = Zero;
    Vector3 To = Zero;
    float Duration = 0.0f;
    eEase Ease = DefaultEase;
    float Delay = 0.0f;
};

/// How a UI element slides between its shown and its hidden anchored position.
struct UncoverAnimationParameters
{
    static void Describe(Fields<UncoverAnimationParameters>& i_Fields);

    bool IsAnimate = true;
    Vector2 ShowPosition = Vector2(0.0f);
    float ShowDuration = 0.0f;
    eEase ShowEase = DefaultEase;
    Vector2 HidePosition = Vector2(0.0f);
    float HideDuration = 0.0f;
    eEase HideEase = DefaultEase;
};
}

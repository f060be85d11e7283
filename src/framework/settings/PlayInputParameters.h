#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Gradient.h"
#include "engine/tween/Ease.h"

namespace Ravix::Game::UIs
{
/// How the fight's touch buttons swell under a finger and shrink back. Times are seconds.
struct TPlayInputParameters
{
    static void Describe(Fields<TPlayInputParameters>& i_Fields);

    float ScaleOutScale = 1.15f;
    float ScaleOutDuration = 0.25f;
    eEase ScaleOutEase = eEase::OutBack;
    float ScaleInDuration = 0.25f;
    eEase ScaleInEase = eEase::OutCubic;
    ::Gradient Gradient;
};
}

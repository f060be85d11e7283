#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Ease.h"

/// One flash of the damage overlay, which knows it as `DamageFlash::FlashParameters`. Times are seconds.
struct FlashParameters
{
    static void Describe(Fields<FlashParameters>& i_Fields);

    Vector2 FlashInValue; ///< The range of the peak opacity.
    float FlashInDuration = 0.0f;
    eEase FlashInEase = DefaultEase;
    float FlashDelay = 0.0f; ///< How long the peak is held.
    float FlashOutDuration = 0.0f;
    eEase FlashOutEase = DefaultEase;
};

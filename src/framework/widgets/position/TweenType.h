#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Curve.h"
#include "engine/tween/Ease.h"

/// The shape of a movement: its own curve, or the named ease when the curve has no keys.
struct TweenType
{
    /// Content may give just an ease's name, or just a curve.
    static void Describe(Fields<TweenType>& i_Fields);
    void FromShorthand(const DataReader& i_Data);

    float Evaluate(float i_Fraction) const;

    Curve CustomCurve;
    eEase Ease = eEase::Linear;
};

/*
 * Reads a movement's shape from data and evaluates it, preferring the curve over the ease.
 */
#include "framework/widgets/position/TweenType.h"

#include "engine/core/data/Fields.h"

void TweenType::Describe(Fields<TweenType>& i_Fields)
{
    i_Fields.Add("CustomCurve", &TweenType::CustomCurve).Add("Ease", &TweenType::Ease);
}

void TweenType::FromShorthand(const DataReader& i_Data)
{
    // Cleared first because Evaluate prefers a curve with keys, so an old one would hide an ease
    // read here.
    CustomCurve = {};
    if (i_Data.Value().IsText())
        ReadValue(i_Data, Ease);
    else
        ReadValue(i_Data, CustomCurve);
}

float TweenType::Evaluate(float i_Fraction) const
{
    return CustomCurve.IsEmpty() ? EvaluateEase(Ease, i_Fraction) : CustomCurve.Evaluate(i_Fraction);
}

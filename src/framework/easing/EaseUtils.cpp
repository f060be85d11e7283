/*
 * Eases a value between two ends by pairing a base curve, which gives the fraction covered, with a
 * combinator that decides which way to run it. GetEase turns a Type number into such a pair and
 * calls it as an Ease. The operator passes a duration of 1 to the combinator, which scales the
 * curve by the change.
 */
#include "framework/easing/EaseUtils.h"

#include "engine/core/math/Scalar.h"

#include <array>

namespace EaseUtils
{
namespace
{
/// In the order of Type, after Linear: each curve in each of the four ways.
constexpr std::array Curves{Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce};
// GetEase picks from here by remainder, so the order must match the four endings within each group
// of Type.
constexpr std::array Combinators{In, Out, InOut, OutIn};

// Each half runs at double speed over half the change. InOut with Quad from 0 to 1 gives 0.5 *
// 0.25 = 0.125 at 0.25, and 0.875 at 0.75.
float Halves(Combinator& i_First, Combinator& i_Second, BaseCurve& i_Curve, float i_T, float i_Start, float i_Change,
             float i_D)
{
    if (i_T >= i_D)
        return i_Start + i_Change;
    const float half = i_Change / 2.0f;
    return i_T < i_D / 2.0f ? i_First(i_Curve, 2.0f * i_T, i_Start, half, i_D)
                            : i_Second(i_Curve, 2.0f * i_T - i_D, i_Start + half, half, i_D);
}
}

float GetEase(Type i_Type, float i_From, float i_To, float i_T)
{
    if (i_Type == Type::Linear)
        return Lerp(i_From, i_To, i_T);
    // SineOut is 18, so index 17 gives combinator 17 % 4 = 1 (Out) and curve 17 / 4 = 4 (Sine).
    const std::size_t index = static_cast<std::size_t>(i_Type) - 1;
    if (index >= Curves.size() * Combinators.size())
        return 0.0f;
    return Ease{*Combinators[index % Combinators.size()], *Curves[index / Combinators.size()]}(i_From, i_To, i_T);
}

float Ease::operator()(float i_From, float i_To, float i_T) const
{
    // Returning the end itself avoids the rounding in from + (to - from).
    return i_T >= 1.0f ? i_To : Combine(Shape, i_T, i_From, i_To - i_From, 1.0f);
}

float In(BaseCurve& i_Curve, float i_T, float i_Start, float i_Change, float i_D)
{
    if (i_T >= i_D)
        return i_Start + i_Change;
    // Expo is still 2^-10 at time 0, so the start has to be returned outright.
    return i_T <= 0.0f ? i_Start : i_Start + i_Change * i_Curve(i_T, i_D);
}

// Feeds the curve the time left and takes the result off the end: Quad at 0.25 gives 1 - 0.75 *
// 0.75 = 0.4375.
float Out(BaseCurve& i_Curve, float i_T, float i_Start, float i_Change, float i_D)
{
    if (i_T >= i_D)
        return i_Start + i_Change;
    return i_T <= 0.0f ? i_Start : (i_Start + i_Change) - i_Change * i_Curve(i_D - i_T, i_D);
}

float InOut(BaseCurve& i_Curve, float i_T, float i_Start, float i_Change, float i_D)
{
    return Halves(In, Out, i_Curve, i_T, i_Start, i_Change, i_D);
}

float OutIn(BaseCurve& i_Curve, float i_T, float i_Start, float i_Change, float i_D)
{
    return Halves(Out, In, i_Curve, i_T, i_Start, i_Change, i_D);
}

float Linear(float i_T, float i_D)
{
    return Math::SafeDivide(i_T, i_D, 1.0f);
}

float Quad(float i_T, float i_D)
{
    const float u = Linear(i_T, i_D);
    return u * u;
}

float Cubic(float i_T, float i_D)
{
    return Quad(i_T, i_D) * Linear(i_T, i_D);
}

float Quart(float i_T, float i_D)
{
    return Cubic(i_T, i_D) * Linear(i_T, i_D);
}

float Quint(float i_T, float i_D)
{
    return Quart(i_T, i_D) * Linear(i_T, i_D);
}

float Sine(float i_T, float i_D)
{
    return 1.0f - std::cos(Linear(i_T, i_D) * (Math::Pi / 2.0f));
}

float Expo(float i_T, float i_D)
{
    return std::exp2(10.0f * (Linear(i_T, i_D) - 1.0f));
}

float Circ(float i_T, float i_D)
{
    // Past the duration the difference turns negative, and its root would be NaN.
    return 1.0f - std::sqrt(std::max(1.0f - Quad(i_T, i_D), 0.0f));
}

float Elastic(float i_T, float i_D)
{
    constexpr float Period = 0.3f;
    // The quarter period shift puts the sine at its peak of 1 when the fraction is 1, so the curve
    // ends on 1.
    return Expo(i_T, i_D) * std::sin((Linear(i_T, i_D) - 1.0f - 0.25f * Period) * (-2.0f * Math::Pi) / Period);
}

float Back(float i_T, float i_D)
{
    // Negative below a fraction of about 0.63, which is the pull backwards: about -0.088 at 0.5.
    return Quad(i_T, i_D) * (2.70158f * Linear(i_T, i_D) - 1.70158f);
}

// Works from the time left, so the highest arc comes last. Neighbouring arcs meet at 0: at left =
// 1 / 2.75, both the first and the second give 0.
float Bounce(float i_T, float i_D)
{
    const float left = Math::SafeDivide(i_D - i_T, i_D);
    const auto arc = [left](float i_Middle, float i_Depth) {
        return 1.0f - (7.5625f * (left - i_Middle) * (left - i_Middle) + i_Depth);
    };
    if (left < 1.0f / 2.75f)
        return arc(0.0f, 0.0f);
    if (left < 2.0f / 2.75f)
        return arc(1.5f / 2.75f, 0.75f);
    if (left < 2.5f / 2.75f)
        return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}
}

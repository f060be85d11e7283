#pragma once

#include <boost/describe/enum.hpp>

/// The easing curves that assets choose by name. Every ease gives exactly its start up to a progress of 0 and exactly
/// its end from 1 on.
namespace EaseUtils
{
BOOST_DEFINE_ENUM_CLASS(Type, Linear, QuadIn, QuadOut, QuadInOut, QuadOutIn, CubicIn, CubicOut, CubicInOut, CubicOutIn,
                        QuartIn, QuartOut, QuartInOut, QuartOutIn, QuintIn, QuintOut, QuintInOut, QuintOutIn, SineIn,
                        SineOut, SineInOut, SineOutIn, ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn, CircIn, CircOut,
                        CircInOut, CircOutIn, ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn, BackIn, BackOut,
                        BackInOut, BackOutIn, BounceIn, BounceOut, BounceInOut, BounceOutIn)

/// 0 for a number that names no ease.
float GetEase(Type i_Type, float i_From, float i_To, float i_T);

/// The fraction covered at time t of the duration d, starting gently.
using BaseCurve = float(float i_T, float i_D);
float Linear(float i_T, float i_D = 1.0f);
float Quad(float i_T, float i_D = 1.0f);
float Cubic(float i_T, float i_D = 1.0f);
float Quart(float i_T, float i_D = 1.0f);
float Quint(float i_T, float i_D = 1.0f);
float Sine(float i_T, float i_D = 1.0f);
float Expo(float i_T, float i_D = 1.0f);
float Circ(float i_T, float i_D = 1.0f);
float Elastic(float i_T, float i_D = 1.0f);
float Back(float i_T, float i_D = 1.0f);
float Bounce(float i_T, float i_D = 1.0f);

/// Runs a base curve forwards, backwards, or one way for each half of the duration.
using Combinator = float(BaseCurve& i_Curve, float i_T, float i_Start, float i_Change, float i_D);
float In(BaseCurve& i_Curve, float i_T, float i_Start, float i_Change, float i_D = 1.0f);
float Out(BaseCurve& i_Curve, float i_T, float i_Start, float i_Change, float i_D = 1.0f);
float InOut(BaseCurve& i_Curve, float i_T, float i_Start, float i_Change, float i_D = 1.0f);
float OutIn(BaseCurve& i_Curve, float i_T, float i_Start, float i_Change, float i_D = 1.0f);

/// A named ease, called like a function: `QuadOut(from, to, t)`.
struct Ease
{
    Combinator& Combine;
    BaseCurve& Shape;

    float operator()(float i_From, float i_To, float i_T) const;
};

inline constexpr Ease Lerp{In, Linear};
inline constexpr Ease QuadIn{In, Quad}, QuadOut{Out, Quad}, QuadInOut{InOut, Quad}, QuadOutIn{OutIn, Quad};
inline constexpr Ease CubicIn{In, Cubic}, CubicOut{Out, Cubic}, CubicInOut{InOut, Cubic}, CubicOutIn{OutIn, Cubic};
inline constexpr Ease QuartIn{In, Quart}, QuartOut{Out, Quart}, QuartInOut{InOut, Quart}, QuartOutIn{OutIn, Quart};
inline constexpr Ease QuintIn{In, Quint}, QuintOut{Out, Quint}, QuintInOut{InOut, Quint}, QuintOutIn{OutIn, Quint};
inline constexpr Ease SineIn{In, Sine}, SineOut{Out, Sine}, SineInOut{InOut, Sine}, SineOutIn{OutIn, Sine};
inline constexpr Ease ExpoIn{In, Expo}, ExpoOut{Out, Expo}, ExpoInOut{InOut, Expo}, ExpoOutIn{OutIn, Expo};
inline constexpr Ease CircIn{In, Circ}, CircOut{Out, Circ}, CircInOut{InOut, Circ}, CircOutIn{OutIn, Circ};
inline constexpr Ease ElasticIn{In, Elastic}, ElasticOut{Out, Elastic}, ElasticInOut{InOut, Elastic},
    ElasticOutIn{OutIn, Elastic};
inline constexpr Ease BackIn{In, Back}, BackOut{Out, Back}, BackInOut{InOut, Back}, BackOutIn{OutIn, Back};
inline constexpr Ease BounceIn{In, Bounce}, BounceOut{Out, Bounce}, BounceInOut{InOut, Bounce},
    BounceOutIn{OutIn, Bounce};
}

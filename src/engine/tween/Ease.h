#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(eEase, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                        InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                        InOutBack, InBounce, OutBounce, InOutBounce)

/// What a tween uses unless it is told otherwise.
inline constexpr eEase DefaultEase = eEase::OutQuad;

/// Exactly 0 up to a progress of 0 and exactly 1 from 1 on; in between, the elastic and back eases overshoot.
float EvaluateEase(eEase i_Ease, float i_Progress);

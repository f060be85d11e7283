#pragma once

#include "engine/core/Time.h"

#include <boost/describe/enum.hpp>

/// The clock that an authored animation runs on.
BOOST_DEFINE_ENUM_CLASS(TimescaleModes, Scaled, Unscaled)

constexpr eClock ClockOf(TimescaleModes i_Mode)
{
    return i_Mode == TimescaleModes::Unscaled ? eClock::Unscaled : eClock::Scaled;
}

#pragma once

#include "engine/core/Routine.h"

#include <vector>

/// Completes when every one of the routines has.
inline Routine WhenAll(std::vector<Routine> i_Routines)
{
    for (const Routine& routine : i_Routines)
        co_await routine;
}

#pragma once

#include "engine/core/Enum.h"

namespace Ravix::Game::Characters
{
/// How far a fighter's action has got. The values are flags.
enum class eStrikePhase
{
    None = 1,
    Reaction = 2,
    Charge = 4,
    Anticipation = 8,
    Strike = 16,
    Recovery = 32
};
BOOST_DESCRIBE_ENUM(eStrikePhase, None, Reaction, Charge, Anticipation, Strike, Recovery)
}

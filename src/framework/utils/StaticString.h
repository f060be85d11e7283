#pragma once

#include "engine/animation/NameHash.h"

/// The ids of animator parameters and shader properties.
namespace Ravix::Game::Utils::StaticString
{
inline constexpr int AP_OnStateChange = NameHash("OnStateChange");
inline constexpr int AP_State = NameHash("State");
inline constexpr int AP_Speed = NameHash("Speed");
inline constexpr int SP_Desaturate = NameHash("_Desaturate");
}

#pragma once

#include "engine/core/Enum.h"

#include <array>
#include <span>

struct TweenIdsBase
{
    static constexpr int RateUsRays = -100;
    static constexpr int NoKillOnReset = -90;
    static constexpr int Default = -80;

    /// The framework's ids that no reset kills.
    static constexpr std::array IdsBase{RateUsRays, NoKillOnReset};

    static std::span<const int> IdsToExcludeFromGameReset();
    /// The presets that a designer picks from, the game's first.
    static std::span<const Enumerator> Choices();
};

/// The game's own tween ids.
struct TweenIds : TweenIdsBase
{
    static constexpr int Example = 1;

    /// Those of them that no reset kills.
    static constexpr std::array Ids{Example};
};

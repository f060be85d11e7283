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
};

/// The game's own tween ids.
struct TweenIds : TweenIdsBase
{
    static constexpr int Example = 1;

    /// Those of them that no reset kills.
    static constexpr std::array Ids{Example};
};

/// The ids that a designer picks from by name, the game's first.
enum class ePresetTweenId
{
    Example = TweenIds::Example,
    RateUsRays = TweenIds::RateUsRays,
    NoKillOnReset = TweenIds::NoKillOnReset,
    Default = TweenIds::Default
};
BOOST_DESCRIBE_ENUM(ePresetTweenId, Example, RateUsRays, NoKillOnReset, Default)

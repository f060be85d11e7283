#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/World.h"

#include <optional>

struct HostOptions
{
    /// The densest screen and the largest notch, in pixels, that the options take.
    static constexpr int MostDpi = 2000;
    static constexpr int MostNotch = 500;
    /// Of a host other than a window, without a size of its own.
    static constexpr Vector2Int DefaultSize{540, 960};

    WorldOptions World;
    std::optional<Vector2Int> Size; ///< Without one a window fits the screen, and any other host is `DefaultSize`.
    std::optional<float> Dpi;
    int Notch = 0;      ///< Pixels at the top that lie outside the safe area.
    std::string Locale; ///< Without one a window takes the system's, and any other host "en-US".
    bool IsOffline = false;
};

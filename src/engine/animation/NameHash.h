#pragma once

#include <cstdint>
#include <string_view>

/// The number by which the animator knows a bone, a parameter or a state. It is the same on every run and machine.
constexpr int NameHash(std::string_view i_Name)
{
    std::uint32_t hash = 2166136261u;
    for (const char character : i_Name)
        hash = (hash ^ static_cast<std::uint8_t>(character)) * 16777619u;
    return static_cast<int>(hash);
}

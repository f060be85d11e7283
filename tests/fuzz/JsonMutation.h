#pragma once

#include "engine/core/Json.h"

#include <random>

/// Changes one place of a JSON text and keeps it well formed: a value becomes an awkward one, or a copy of another,
/// or goes. Given donors, it may also graft a piece of one of them. Nothing for a text that is not JSON.
std::optional<std::string> MutateJson(std::string_view i_Text, std::mt19937& io_Dice,
                                      const std::vector<Json>& i_Donors);

inline std::optional<std::string> MutateJson(std::string_view i_Text, std::mt19937& io_Dice)
{
    return MutateJson(i_Text, io_Dice, {});
}

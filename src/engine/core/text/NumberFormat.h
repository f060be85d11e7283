#pragma once

#include <string>
#include <string_view>

/// Writes a number for the player, with the locale's decimal separator. In the pattern "0" is a digit that is always
/// written and "#" one that is left out when it is a padding zero; text before and after them is copied. Halves round
/// away from zero: 12.345 by "0.##k" is "12.35k".
std::string FormatNumber(double i_Value, std::string_view i_Pattern);

/// The shortest text that reads back as the same value, with the locale's decimal separator: "5", "0.25".
std::string FormatNumber(float i_Value);

/*
 * Writes numbers as text with the locale's decimal separator. A pattern is split into prefix,
 * whole part, fraction and suffix; the value is rounded to one integer string, which is then cut
 * at the decimal point.
 */
#include "engine/core/text/NumberFormat.h"

#include "engine/core/text/Locale.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace
{
std::size_t CountOf(std::string_view i_Text, char i_Character)
{
    return static_cast<std::size_t>(std::count(i_Text.begin(), i_Text.end(), i_Character));
}
}

std::string FormatNumber(double i_Value, std::string_view i_Pattern)
{
    const std::size_t first = i_Pattern.find_first_of("0#");
    if (first == std::string_view::npos)
        return std::string(i_Pattern);
    if (!std::isfinite(i_Value))
        return fmt::to_string(i_Value);

    const std::size_t end = i_Pattern.find_last_of("0#") + 1;
    // A dot after the last digit mark belongs to the suffix, so the fraction is then empty.
    const std::size_t point = std::min(i_Pattern.find('.', first), end);
    const std::string_view wholePattern = i_Pattern.substr(first, point - first);
    const std::string_view fractionPattern = point < end ? i_Pattern.substr(point + 1, end - point - 1) : "";
    const std::size_t decimals = fractionPattern.size();

    // The nudge lifts decimal halves that binary holds a hair too low, such as 1.005.
    const double scaled = std::round(std::abs(i_Value) * std::pow(10.0, decimals) * (1.0 + 4e-16));
    const std::size_t width = decimals + CountOf(wholePattern, '0');
    // Zero padding makes the cut possible: 0.05 in "0.00" is "5", padded to "005", then "0" and
    // "05". A zero starts as empty text, so "#" shows nothing for it.
    const std::string digits = fmt::format("{:0>{}}", scaled > 0.0 ? fmt::format("{:.0f}", scaled) : "", width);

    std::string fraction = digits.substr(digits.size() - decimals);
    // Trailing zeros go only where the pattern has "#": 1.5 in "0.0#" drops from "50" to "5".
    while (fraction.size() > CountOf(fractionPattern, '0') && fraction.back() == '0')
        fraction.pop_back();

    // The sign precedes the prefix and is left out when the value rounds to zero, so -0.001 in
    // "0.00" is "0.00".
    return fmt::format("{}{}{}{}{}{}", i_Value < 0.0 && scaled > 0.0 ? "-" : "", i_Pattern.substr(0, first),
                       digits.substr(0, digits.size() - decimals), fraction.empty() ? "" : Locale::DecimalSeparator(),
                       fraction, i_Pattern.substr(end));
}

std::string FormatNumber(float i_Value)
{
    // fmt gives the shortest text that reads back as the same float, always with a point, whatever
    // the locale.
    std::string text = fmt::to_string(i_Value);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, Locale::DecimalSeparator());
    return text;
}

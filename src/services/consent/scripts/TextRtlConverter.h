#pragma once

#include <optional>
#include <string>
#include <vector>

/// Reorders text by characters and words.
namespace Vornix::TextRtlConverter
{
std::string Reverse(std::string_view i_Text);
std::string ReverseEachWord(std::string_view i_Text);

/// Puts right-to-left text that needs no shaping into the order in which it is drawn.
inline std::string SwitchRTL(std::string_view i_Text)
{
    return Reverse(i_Text);
}

/// Trims it too.
std::string CapitalizedTheFirstLetter(std::string_view i_Text);
/// At spaces.
std::vector<std::string> BreakToEachWord(std::string_view i_Text);
/// At '-' and '_'.
std::vector<std::string> BreakToEachWord2(std::string_view i_Text);
/// "left-hook_combo" becomes "leftHookCombo".
std::string ToCamelCase(std::string_view i_Text);
/// The first text without the characters of the second. For absent or empty inputs, the result says so instead.
std::string RemoveCharacters(std::optional<std::string_view> i_Text, std::optional<std::string_view> i_Characters);
}

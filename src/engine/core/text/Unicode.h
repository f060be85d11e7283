#pragma once

#include <string>
#include <string_view>

enum class eTextComparison
{
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase
};

/// Operations on UTF-8 text. A character is a code point; a malformed sequence reads as U+FFFD.
namespace Unicode
{
std::u32string Decode(std::string_view i_Text);
std::string Encode(std::u32string_view i_Characters);

int Length(std::string_view i_Text);
/// The first characters, or all of them when there are fewer.
std::string Prefix(std::string_view i_Text, int i_Count);
/// Without white space at either end.
std::string Trim(std::string_view i_Text);

bool IsLetter(char32_t i_Character);
bool IsDigit(char32_t i_Character);
bool IsUpper(char32_t i_Character);
bool IsWhiteSpace(char32_t i_Character);
bool IsControl(char32_t i_Character);

/// By the rules of the current locale.
std::string ToUpper(std::string_view i_Text);
std::string ToLower(std::string_view i_Text);
/// The same in every locale.
std::string ToUpperInvariant(std::string_view i_Text);
std::string ToLowerInvariant(std::string_view i_Text);
/// Each word gets a capital and then lower case, the same in every locale. Words wholly in capitals stay so.
std::string ToTitleCase(std::string_view i_Text);

bool Contains(std::string_view i_Text, std::string_view i_Part, eTextComparison i_Comparison);

/// Replaces, one for one, the characters of a regular-expression class such as "[^\p{L}\p{Nd}\-_]".
std::string ReplaceCharacters(std::string_view i_Text, std::string_view i_Class, char32_t i_Replacement);
}

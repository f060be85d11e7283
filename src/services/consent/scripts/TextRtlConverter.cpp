/*
 * Splits, reverses and recases text. Reversal and removal work on decoded characters, so a
 * character of several bytes is never torn apart, and the word functions split, change the pieces
 * and join them again.
 */
#include "services/consent/scripts/TextRtlConverter.h"

#include "engine/core/text/TextPieces.h"
#include "engine/core/text/Unicode.h"

#include <algorithm>

namespace Vornix::TextRtlConverter
{
std::string Reverse(std::string_view i_Text)
{
    std::u32string characters = Unicode::Decode(i_Text);
    std::ranges::reverse(characters);
    return Unicode::Encode(characters);
}

std::string ReverseEachWord(std::string_view i_Text)
{
    // The words keep their places and only their characters turn: "ab cd" becomes "ba dc".
    std::vector<std::string> words = BreakToEachWord(i_Text);
    std::ranges::transform(words, words.begin(), Reverse);
    return TextPieces::Join(words, " ");
}

std::string CapitalizedTheFirstLetter(std::string_view i_Text)
{
    const std::string text = Unicode::Trim(i_Text);
    const std::string first = Unicode::Prefix(text, 1);
    // The size is in bytes, so a first letter of several bytes is cut off whole before its capital
    // is put in front.
    return Unicode::ToUpper(first) + text.substr(std::min(first.size(), text.size()));
}

std::vector<std::string> BreakToEachWord(std::string_view i_Text)
{
    return TextPieces::Split(i_Text, " ");
}

std::vector<std::string> BreakToEachWord2(std::string_view i_Text)
{
    return TextPieces::Split(i_Text, "-_");
}

std::string ToCamelCase(std::string_view i_Text)
{
    std::vector<std::string> words = BreakToEachWord2(i_Text);
    // The first word keeps its case. Starting at the second relies on the split giving at least
    // one piece.
    std::transform(words.begin() + 1, words.end(), words.begin() + 1, CapitalizedTheFirstLetter);
    return TextPieces::Join(words, "");
}

std::string RemoveCharacters(std::optional<std::string_view> i_Text, std::optional<std::string_view> i_Characters)
{
    if (!i_Text || !i_Characters)
        return "One or both of the input strings is null";
    // Only two empty inputs get the message. With just the second one empty, the text comes back
    // unchanged.
    if (i_Text->empty() && i_Characters->empty())
        return "Both input strings are empty";
    std::u32string text = Unicode::Decode(*i_Text);
    for (const char32_t unwanted : Unicode::Decode(*i_Characters))
        std::erase(text, unwanted);
    return Unicode::Encode(text);
}
}

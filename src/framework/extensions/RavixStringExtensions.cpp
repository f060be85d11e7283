/*
 * Shortens, retitles and tests text through the Unicode helpers rather than byte by byte.
 */
#include "framework/extensions/RavixStringExtensions.h"

#include <algorithm>

namespace RavixSDK::RavixStringExtensions
{
std::string WithEllipsisTrim(std::string_view i_Self, int i_CharLimit)
{
    constexpr int Dots = 3;
    if (i_CharLimit >= Unicode::Length(i_Self))
        return std::string(i_Self);
    // "hello world" with a limit of 8 keeps 5 characters and gives "hello...". A limit below 3
    // keeps none and gives just the dots.
    return Unicode::Prefix(i_Self, std::max(i_CharLimit, Dots) - Dots) + "...";
}

std::string CamelToTitleCase(std::string_view i_Input)
{
    const std::u32string characters = Unicode::Decode(i_Input);
    std::u32string rest;
    // Starts at 1 so that a leading capital gets no space before it.
    for (size_t i = 1; i < characters.size(); ++i)
    {
        if (Unicode::IsUpper(characters[i]))
            rest += U' ';
        rest += characters[i];
    }
    return Unicode::ToUpper(Unicode::Prefix(i_Input, 1)) + Unicode::Encode(rest);
}

bool IsNullOrWhiteSpace(std::string_view i_Self)
{
    return Unicode::Trim(i_Self).empty();
}
}

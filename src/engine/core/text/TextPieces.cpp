/*
 * Works on UTF-8 text as plain bytes, without decoding it.
 */
#include "engine/core/text/TextPieces.h"

#include <fmt/format.h>

namespace TextPieces
{
std::vector<std::string> Split(std::string_view i_Text, std::string_view i_Separators)
{
    // The first piece exists before any byte is read, so empty text gives one empty piece and ",a"
    // gives "" and "a".
    std::vector<std::string> pieces(1);
    for (const char byte : i_Text)
    {
        if (i_Separators.find(byte) == std::string_view::npos)
            pieces.back() += byte;
        else
            pieces.emplace_back();
    }
    return pieces;
}

std::string Join(std::span<const std::string> i_Pieces, std::string_view i_Separator)
{
    return fmt::to_string(fmt::join(i_Pieces, i_Separator));
}

std::string ReplaceAll(std::string i_Text, std::string_view i_Old, std::string_view i_New)
{
    // The search resumes after the inserted text, so putting "aa" for "a" ends.
    for (size_t place = 0; !i_Old.empty() && (place = i_Text.find(i_Old, place)) != std::string::npos;
         place += i_New.size())
        i_Text.replace(place, i_Old.size(), i_New);
    return i_Text;
}
}

#pragma once

#include <span>
#include <string>
#include <vector>

namespace TextPieces
{
/// At any of the separators, which are ASCII. Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view i_Text, std::string_view i_Separators);
std::string Join(std::span<const std::string> i_Pieces, std::string_view i_Separator);
std::string ReplaceAll(std::string i_Text, std::string_view i_Old, std::string_view i_New);
}

#pragma once

#include <string>

/// Prepares Arabic for a renderer that draws from left to right and doesn't join letters: each letter becomes the
/// presentation form for its place in the word, and each line is reversed, apart from its runs of Latin and digits.
namespace Vornix::ArabicFixer
{
/// Without diacritics (tashkeel), and with Arabic-Indic digits.
std::string Fix(std::string_view i_Text);
/// For a text that is not right to left as a whole, only the runs of words without letter case are shaped.
std::string Fix(std::string_view i_Text, bool i_Rtl);
std::string Fix(std::string_view i_Text, bool i_ShowTashkeel, bool i_UseHinduNumbers);
/// Combining turns a doubling mark and a short vowel on one letter into one character.
std::string Fix(std::string_view i_Text, bool i_ShowTashkeel, bool i_CombineTashkeel, bool i_UseHinduNumbers);
}

#pragma once

#include <string>

namespace Vornix::UnicodeToKruti
{
/// Respells Hindi for a legacy Devanagari font, which draws its glyphs at Latin code points and in visual order. In any
/// other font the result is unreadable.
std::string Convert(std::string_view i_Text);
}

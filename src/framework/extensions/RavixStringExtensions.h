#pragma once

#include "engine/core/text/Unicode.h"

namespace RavixSDK::RavixStringExtensions
{
/// A text over the limit is cut so that it ends in three dots there.
std::string WithEllipsisTrim(std::string_view i_Self, int i_CharLimit);
using Unicode::Contains;
/// "comboMeter" becomes "Combo Meter".
std::string CamelToTitleCase(std::string_view i_Input);
bool IsNullOrWhiteSpace(std::string_view i_Self);
}

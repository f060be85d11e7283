#pragma once

#include "engine/core/Json.h"

/// The text of a JSON file changed to hold the given value, with what is the same in both left as it was written.
std::string RewriteJson(std::string_view i_Text, const Json& i_Value);

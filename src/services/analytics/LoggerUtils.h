#pragma once

#include "engine/core/Json.h"

namespace RavixSDK::LoggerUtils
{
/// Logs an event with the members of its details, in debug builds only. Keys and tokens never belong among them.
void DebugLogEvent(std::string_view i_Service, std::string_view i_Event, const Json& i_Details);
}

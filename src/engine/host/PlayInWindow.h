#pragma once

#include "engine/host/HostOptions.h"

/// Runs the game in a window, on the real clock and with sound, until the player closes it. False, with the reason
/// logged, when it can't start.
bool PlayInWindow(const std::string& i_Title, HostOptions i_Options);

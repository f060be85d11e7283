#pragma once

#include "engine/host/HostOptions.h"
#include "engine/platform/Window.h"

/// Shows the errors that kept the game from starting, one to a line.
using StartFailureNotice = void (*)(const std::string& i_Title, const std::string& i_Errors);

/// Runs the game in a window, on the real clock and with sound, until the player closes it. False when it can't start,
/// with the reasons logged and also shown, by default in a message box, since a player may have no terminal.
bool PlayInWindow(const std::string& i_Title, HostOptions i_Options,
                  StartFailureNotice i_ShowFailure = &Window::ShowError);

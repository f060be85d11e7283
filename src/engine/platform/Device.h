#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <span>
#include <string>

/// What the game may ask of the machine that it runs on.
namespace Device
{
/// The system's name. A phone's also holds its API level, as in "Android OS 13 / API-33".
const std::string& OperatingSystem();
void SetOperatingSystem(std::string i_Description);

/// Set by a host that was told to keep off the network.
bool IsOffline();
void SetOffline(bool i_IsOffline);

/// Records the address and hands it to the host's opener, when there is one. False, and UrlNotOpened raised, when
/// nothing could open it: no opener, or one that found no program to open it with.
bool OpenUrl(const std::string& i_Url);
std::span<const std::string> OpenedUrls();
/// The opener answers whether it could hand the address on.
void SetUrlOpener(std::function<bool(const std::string&)> i_Opener);
/// With each address that OpenUrl couldn't open, so that a screen can show it for the player to visit elsewhere.
Event<const std::string&>& UrlNotOpened();
}

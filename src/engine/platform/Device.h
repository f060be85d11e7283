#pragma once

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

/// Records the address and hands it to the host's opener, when there is one.
void OpenUrl(const std::string& i_Url);
std::span<const std::string> OpenedUrls();
void SetUrlOpener(std::function<void(const std::string&)> i_Opener);
}

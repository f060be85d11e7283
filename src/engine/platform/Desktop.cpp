/*
 * Asks SDL for the system's name, a folder for saved files and the opening of addresses, and keeps
 * no state between calls. Failure to find a folder gives an empty string; failure to open an
 * address gives false and a logged warning.
 */
#include "engine/platform/Desktop.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <sstream>

#ifdef __linux__
#include <unistd.h>
#endif

std::string Desktop::SystemName()
{
    return SDL_GetPlatform();
}

std::string Desktop::DataFolder(const std::string& i_Game)
{
    // SDL leaves freeing the path to the caller. The return value copies the text before the
    // pointer releases it.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", i_Game.c_str()), SDL_free);
    return folder ? folder.get() : "";
}

namespace
{
#ifdef __linux__
bool IsOnPath(const std::string& i_Program)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    // Empty entries are skipped, so "/usr/bin::/bin" is searched as two folders.
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((std::filesystem::path(folder) / i_Program).c_str(), X_OK) == 0)
            return true;
    return false;
}
#endif
}

bool Desktop::OpenUrl(const std::string& i_Url)
{
#ifdef __linux__
    // The system hands addresses on through xdg-open, and reports success even where that program is missing.
    if (!IsOnPath("xdg-open"))
    {
        Log::Warning("Can't open {}: there is no xdg-open to open it with", i_Url);
        return false;
    }
#endif
    if (SDL_OpenURL(i_Url.c_str()) == 0)
        return true;
    Log::Warning("Can't open {}: {}", i_Url, SDL_GetError());
    return false;
}

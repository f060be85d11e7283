#include "engine/platform/Desktop.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <memory>

std::string Desktop::SystemName()
{
    return SDL_GetPlatform();
}

std::string Desktop::DataFolder(const std::string& i_Game)
{
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", i_Game.c_str()), SDL_free);
    return folder ? folder.get() : "";
}

void Desktop::OpenUrl(const std::string& i_Url)
{
    if (SDL_OpenURL(i_Url.c_str()) != 0)
        Log::Warning("Can't open {}: {}", i_Url, SDL_GetError());
}

/*
 * Works out folders for the editing tools: the content root, a folder found by its name, and a
 * full path cut down to its project form. A failure gives an empty string or no value instead of
 * an exception from the directory walk.
 */
#include "animation/AnimationSystemUtils.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <filesystem>

namespace Ravix::Animation::AnimationSystem
{
std::string AnimationSystemUtils::ANIMSYS_PATH()
{
    // Compared at each call, so the cached root follows a change of the content folder.
    if (*m_DataPath != getAssetPath() || m_DataPath->empty())
        *m_DataPath = getAssetPath();
    return *m_DataPath;
}

std::optional<std::string> AnimationSystemUtils::searchDirectoryRecursively(const std::string& i_Directory,
                                                                            std::string_view i_FolderName)
{
    // A path that ends in a slash has an empty filename, so a starting directory written that way
    // doesn't match itself.
    if (std::filesystem::path(i_Directory).filename() == i_FolderName)
        return i_Directory;

    std::vector<std::string> folders;
    std::error_code error;
    // With an error code, an unreadable folder ends the loop instead of throwing. Links are
    // skipped, since one that points to a parent could recurse without end.
    for (std::filesystem::directory_iterator entry(i_Directory, error), end; entry != end; entry.increment(error))
        if (entry->is_directory(error) && !entry->is_symlink(error))
            folders.push_back(entry->path().string());
    // Directory order is unspecified; sorting makes the first match predictable.
    std::ranges::sort(folders);

    for (const std::string& folder : folders)
        if (auto found = searchDirectoryRecursively(folder, i_FolderName))
            return found;
    return std::nullopt;
}

// Cuts at the first "Assets": C:\Game\Assets\Art becomes Assets/Art/. Slashes are turned before
// the ending is tested, so a final backslash isn't doubled.
std::optional<std::string> AnimationSystemUtils::convertPathToProjectFormat(std::string_view i_FullPath)
{
    const std::size_t start = i_FullPath.find("Assets");
    if (start == std::string_view::npos)
    {
        Log::Error("Assets folder not found in the path.");
        return std::nullopt;
    }
    std::string path(i_FullPath.substr(start));
    std::ranges::replace(path, '\\', '/');
    return path.ends_with('/') ? path : path + '/';
}

std::string AnimationSystemUtils::getAssetPath()
{
    // Joining an empty name adds the final slash that the folders built on this root need.
    if (World::Options().IsEditing)
        return (std::filesystem::path(World::Options().ContentFolder) / "").string();
    Log::Warning("getAssetPath() is not supported on this platform.");
    return {};
}
}

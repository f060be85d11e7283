#pragma once

#include "engine/animation/NameHash.h"
#include "engine/core/WorldLocal.h"

#include <array>
#include <optional>
#include <string>

namespace Ravix::Animation::AnimationSystem
{
class AnimationSystemUtils
{
public:
    static constexpr const char* NAME_GRAPH = "Animation System Graph";
    static constexpr const char* NAME_ANIM_OUTPUT = "Animation System Output";
    /// The controller that plays a single clip, as a named resource.
    static constexpr const char* DEFAULTCTRL_PATH = "Art/Animator Controllers/Default Animator";

    /// Seconds of overlap that keep what lies below from showing between two states, and between two gestures.
    static constexpr float SAFE_TIME_OFFSET = 0.01f;
    static constexpr float SAFE_TIME_EPSILON = 0.01f;

    static constexpr std::array HASH_PHASES{NameHash("Phase-0"), NameHash("Phase-1"), NameHash("Phase-2"),
                                            NameHash("Phase-3")};
    static constexpr int PHASE_COUNT = HASH_PHASES.size();

    /// Folders for the editing tools. Elsewhere the root is empty, and asking for it logs a warning.
    static std::string ANIMSYS_PATH();
    static std::string RESOURCES_PATH() { return ANIMSYS_PATH() + "Resources/"; }
    static std::string ART_PATH() { return RESOURCES_PATH() + "Art/"; }
    static std::string ANIMATORS_PATH() { return ART_PATH() + "Animator Controllers/"; }
    static std::string OVERRIDEANIMATORS_PATH() { return ART_PATH() + "Override Animator Controllers/"; }

    /// The first folder of that name: the directory itself, or one below it, depth first and in order of name.
    static std::optional<std::string> searchDirectoryRecursively(const std::string& i_Directory,
                                                                 std::string_view i_FolderName);
    /// A folder's path from "Assets" on, with forward slashes and ending in one.
    static std::optional<std::string> convertPathToProjectFormat(std::string_view i_FullPath);

private:
    static std::string getAssetPath();

    static inline WorldLocal<std::string> m_DataPath;
};
}

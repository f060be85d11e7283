#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files
{
std::optional<std::string> Read(const std::string& i_Path);

/// Replaces the file whole or not at all, making its folder if need be.
[[nodiscard]] bool Write(const std::string& i_Path, std::string_view i_Bytes);

/// The folder that holds the running program.
std::string ProgramFolder();

/// The shipped content, found from the program's place in the build tree.
std::string DefaultContentFolder();
}

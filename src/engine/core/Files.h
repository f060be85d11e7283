#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files
{
std::optional<std::string> Read(const std::string& i_Path);

/// Replaces the file whole or not at all, making its folder if need be. On failure, errno says why.
[[nodiscard]] bool Write(const std::string& i_Path, std::string_view i_Bytes);

/// Adds the bytes to the end of an existing file, all of them or none. Gives the system's reason for a failure.
std::error_code Append(const std::string& i_Path, std::string_view i_Bytes);

/// Gives a file a new name once its bytes are on the disk, and then makes the name itself last: after a power cut
/// the new name holds either the whole file or what it held before. Gives the system's reason for a failure.
std::error_code RenameDurably(const std::string& i_From, const std::string& i_To);

/// What a person can do when the system refuses to write a file in a folder for this reason (an errno), as a
/// sentence.
std::string WhatToDo(int i_Error);

/// The folder that holds the running program.
std::string ProgramFolder();

/// The shipped content, found from the program's place in the build tree.
std::string DefaultContentFolder();
}

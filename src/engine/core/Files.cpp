/*
 * Reads, replaces, extends and renames files, reporting failures as an empty optional, a bool with
 * errno set, or an error code. Error codes made here carry plain errno values, so the `value()` of
 * one can go straight to `WhatToDo`. errno is fragile: each failure is captured before the next
 * system call can overwrite it.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
std::error_code LastError()
{
    return {errno, std::generic_category()};
}

std::error_code Sync(const fs::path& i_Path, int i_Flags)
{
    const int file = open(i_Path.c_str(), i_Flags | O_CLOEXEC);
    if (file < 0)
        return LastError();
    // The result is taken before `close`, which may change errno.
    const std::error_code error = fsync(file) == 0 ? std::error_code() : LastError();
    close(file);
    return error;
}
}

std::optional<std::string> Files::Read(const std::string& i_Path)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(i_Path, error);
    if (error)
        return std::nullopt;

    // An empty file gives an empty string, not `nullopt`: reading zero bytes succeeds. A file that
    // shrank after its size was taken fails the read.
    std::string bytes(size, '\0');
    std::ifstream file(i_Path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool Files::Write(const std::string& i_Path, std::string_view i_Bytes)
{
    std::error_code error;
    fs::create_directories(fs::path(i_Path).parent_path(), error);

    // The draft lies beside the target, so the rename stays on one file system and swaps the file
    // in a single step.
    const std::string draft = i_Path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(i_Bytes.data(), static_cast<std::streamsize>(i_Bytes.size()));
    // Closing flushes the buffer, so a full disk may show up only here; the stream is therefore
    // tested afterwards.
    file.close();
    // A rename that succeeds also clears an error left by `create_directories`.
    if (file)
        fs::rename(draft, i_Path, error);
    if (file && !error)
        return true;
    // Saved first, because `remove` overwrites both `error` and errno.
    const int cause = error ? error.value() : errno;
    fs::remove(draft, error);
    errno = cause;
    return false;
}

std::error_code Files::Append(const std::string& i_Path, std::string_view i_Bytes)
{
    // Without O_CREAT, a missing file is an error.
    const int file = open(i_Path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (file < 0)
        return LastError();
    const off_t size = lseek(file, 0, SEEK_END);
    std::error_code error;
    // `write` may take only part: of 10 bytes it may accept 6, and the next pass offers the other
    // 4. An interrupted call is tried again.
    for (std::string_view rest = i_Bytes; !rest.empty() && !error;)
    {
        if (const ssize_t written = write(file, rest.data(), rest.size()); written >= 0)
            rest.remove_prefix(size_t(written));
        else if (errno != EINTR)
            error = LastError();
    }
    // What was written of them would run into whatever is added next.
    if (error && size >= 0)
        std::ignore = ftruncate(file, size);
    close(file);
    return error;
}

std::error_code Files::RenameDurably(const std::string& i_From, const std::string& i_To)
{
    // Bytes go to disk before the name changes, or a power cut could leave the new name on
    // unwritten data.
    std::error_code error = Sync(i_From, O_RDONLY);
    if (!error)
        fs::rename(i_From, i_To, error);
    if (error)
        return error;
    // The rename is done either way, so a folder that can't be synced is no failure (SQLite passes over it too).
    const fs::path folder = fs::path(i_To).parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    Sync(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    return {};
}

std::string Files::WhatToDo(int i_Error)
{
    switch (i_Error)
    {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Free some room on the disk.";
    case EACCES:
    case EPERM:
    case EROFS:
        return "Let the game write in that folder, or choose another one with --data-dir.";
    default:
        return "Move the file out of the way, or choose another folder with --data-dir.";
    }
}

std::string Files::ProgramFolder()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string Files::DefaultContentFolder()
{
    // Worked out on the text alone: "/a/build/bin" gives "/a/content".
    return (fs::path(ProgramFolder()) / "../../content").lexically_normal();
}

#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

std::optional<std::string> Files::Read(const std::string& i_Path)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(i_Path, error);
    if (error)
        return std::nullopt;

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

    const std::string draft = i_Path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(i_Bytes.data(), static_cast<std::streamsize>(i_Bytes.size()));
    file.close();
    if (file)
        fs::rename(draft, i_Path, error);
    if (file && !error)
        return true;
    fs::remove(draft, error);
    return false;
}

std::string Files::ProgramFolder()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string Files::DefaultContentFolder()
{
    return (fs::path(ProgramFolder()) / "../../content").lexically_normal();
}

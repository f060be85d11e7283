#include "engine/render/texture/Bitmap.h"

#include "engine/core/Files.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace
{
constexpr int ChannelCount = 4;
constexpr int LargestSide = 8192;
constexpr std::string_view PngSignature = "\x89PNG";
}

Bitmap::Bitmap(int i_Width, int i_Height, Pixel i_Fill)
    : m_Width(std::max(i_Width, 0)), m_Height(std::max(i_Height, 0)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height, i_Fill)
{
}

std::optional<Vector2Int> Bitmap::Measure(std::string_view i_Bytes)
{
    int width = 0;
    int height = 0;
    // The library would take a damaged file for one of its other formats, or find gigabytes for a damaged size.
    if (!i_Bytes.starts_with(PngSignature) ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(i_Bytes.data()), static_cast<int>(i_Bytes.size()),
                               &width, &height, nullptr) ||
        std::max(width, height) > LargestSide)
        return std::nullopt;
    return Vector2Int(width, height);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view i_Bytes)
{
    if (!Measure(i_Bytes))
        return std::nullopt;
    int width = 0;
    int height = 0;
    const auto* file = reinterpret_cast<const stbi_uc*>(i_Bytes.data());
    const auto size = static_cast<int>(i_Bytes.size());
    stbi_set_flip_vertically_on_load(true);
    stbi_uc* bytes = stbi_load_from_memory(file, size, &width, &height, nullptr, ChannelCount);
    if (!bytes)
        return std::nullopt;
    Bitmap bitmap(width, height);
    std::memcpy(&bitmap.At(0, 0).r, bytes, bitmap.Pixels().size_bytes());
    stbi_image_free(bytes);
    return bitmap;
}

bool Bitmap::SavePng(const std::string& i_Path) const
{
    if (IsEmpty())
        return false;
    std::string file;
    const auto write = [](void* o_File, void* i_Bytes, int i_Count) {
        static_cast<std::string*>(o_File)->append(static_cast<const char*>(i_Bytes), i_Count);
    };
    stbi_flip_vertically_on_write(true);
    return stbi_write_png_to_func(write, &file, m_Width, m_Height, ChannelCount, m_Pixels.data(), 0) &&
           Files::Write(i_Path, file);
}

void Bitmap::Paste(const Bitmap& i_Source, int i_X, int i_Y)
{
    const int left = std::max(i_X, 0);
    const int right = std::min(i_X + i_Source.m_Width, m_Width);
    const int top = std::min(i_Y + i_Source.m_Height, m_Height);
    for (int y = std::max(i_Y, 0); y < top && left < right; ++y)
        std::copy_n(&i_Source.At(left - i_X, y - i_Y), right - left, &At(left, y));
}

#include "engine/render/texture/Bitmap.h"

#include "engine/core/Files.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace
{
constexpr int ChannelCount = 4;
/// As large as a renderer is sure to take, and 64 MiB once unpacked.
constexpr int64_t LargestSide = 4096;
constexpr int64_t MostPixels = 16'000'000;
/// Deflate makes at most this many bytes of one: a copy of 258 bytes for two bits.
constexpr int64_t MostInflation = 1032;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

/// What a PNG file says of itself before any of its pixels are unpacked.
struct PngHeader
{
    int64_t Width = 0;
    int64_t Height = 0;
    int64_t PixelBits = 0;
    int64_t PackedBytes = 0; ///< Of all the compressed data chunks.
    bool IsCut = false;      ///< A chunk claims more bytes than follow it.

    /// Of the rows, each with its filter byte, as they leave the inflater.
    int64_t UnpackedBytes() const { return Height * (1 + (Width * PixelBits + 7) / 8); }
};

int64_t ReadBigEndian(std::string_view i_Bytes, size_t i_At)
{
    int64_t value = 0;
    for (size_t i = i_At; i < i_At + 4; ++i)
        value = value << 8 | static_cast<uint8_t>(i_Bytes[i]);
    return value;
}

/// Nothing unless the file starts as a PNG must, with its header chunk.
std::optional<PngHeader> ReadHeader(std::string_view i_Bytes)
{
    constexpr size_t HeaderAt = 8;
    constexpr size_t HeaderLength = 13;
    constexpr size_t ChunkFrame = 12; // Length, type and checksum.
    if (!i_Bytes.starts_with(PngSignature) || i_Bytes.size() < HeaderAt + ChunkFrame + HeaderLength ||
        ReadBigEndian(i_Bytes, HeaderAt) != HeaderLength || i_Bytes.substr(HeaderAt + 4, 4) != "IHDR")
        return std::nullopt;

    // Samples to a pixel, by colour type: grey, -, colour, palette, grey and alpha, -, colour and alpha.
    constexpr int Channels[] = {1, 0, 3, 1, 2, 0, 4};
    const size_t fields = HeaderAt + 8;
    const auto bitDepth = static_cast<uint8_t>(i_Bytes[fields + 8]);
    const auto colourType = static_cast<uint8_t>(i_Bytes[fields + 9]);
    if (colourType >= std::size(Channels) || Channels[colourType] == 0)
        return std::nullopt;

    PngHeader header;
    header.Width = ReadBigEndian(i_Bytes, fields);
    header.Height = ReadBigEndian(i_Bytes, fields + 4);
    header.PixelBits = Channels[colourType] * bitDepth;
    // The library takes a chunk once its length and type are there, so a chunk begins with those 8 bytes.
    for (size_t at = HeaderAt; at + 8 <= i_Bytes.size();)
    {
        const int64_t length = ReadBigEndian(i_Bytes, at);
        const std::string_view type = i_Bytes.substr(at + 4, 4);
        if (at + ChunkFrame + static_cast<size_t>(length) > i_Bytes.size())
        {
            header.IsCut = true;
            break;
        }
        if (type == "IDAT")
            header.PackedBytes += length;
        if (type == "IEND")
            break;
        at += ChunkFrame + static_cast<size_t>(length);
    }
    return header;
}

/// Why the file is refused before its pixels are unpacked, if it is.
std::optional<std::string> Refusal(std::string_view i_Bytes)
{
    const std::optional<PngHeader> header = ReadHeader(i_Bytes);
    if (!header)
        return "is not a picture";
    if (std::max(header->Width, header->Height) > LargestSide || header->Width * header->Height > MostPixels)
        return fmt::format("is a picture of {}x{} pixels, larger than {} on a side or {} megapixels", header->Width,
                           header->Height, LargestSide, MostPixels / 1'000'000);
    // The library would otherwise make room for all that a chunk claims, and its inflater for all that the header
    // does, before it finds that the file holds less.
    if (header->IsCut)
        return "is a damaged picture: a chunk runs past the end of the file";
    if (header->PackedBytes * MostInflation < header->UnpackedBytes())
        return fmt::format("is a damaged picture: {} bytes of data can't hold {}x{} pixels", header->PackedBytes,
                           header->Width, header->Height);
    return std::nullopt;
}
}

Bitmap::Bitmap(int i_Width, int i_Height, Pixel i_Fill)
    : m_Width(std::max(i_Width, 0)), m_Height(std::max(i_Height, 0)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height, i_Fill)
{
}

std::optional<Vector2Int> Bitmap::Measure(std::string_view i_Bytes, std::string* o_Problem)
{
    if (std::optional<std::string> refusal = Refusal(i_Bytes))
    {
        if (o_Problem)
            *o_Problem = std::move(*refusal);
        return std::nullopt;
    }
    const PngHeader header = *ReadHeader(i_Bytes);
    return Vector2Int(static_cast<int>(header.Width), static_cast<int>(header.Height));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view i_Bytes, std::string* o_Problem)
{
    const auto fail = [o_Problem](std::string i_Problem) {
        if (o_Problem)
            *o_Problem = std::move(i_Problem);
        return std::nullopt;
    };
    // The library would take a damaged file for one of its other formats, or believe what its header says.
    if (std::optional<std::string> refusal = Refusal(i_Bytes))
        return fail(std::move(*refusal));

    int width = 0;
    int height = 0;
    stbi_set_flip_vertically_on_load(true);
    stbi_uc* bytes = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(i_Bytes.data()),
                                           static_cast<int>(i_Bytes.size()), &width, &height, nullptr, ChannelCount);
    if (!bytes)
        return fail("is not a picture");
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

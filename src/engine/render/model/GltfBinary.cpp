/*
 * Finds the JSON text in a model's bytes, and words the problem when they don't fit the format.
 * GltfJsonText tells a .glb by its first four bytes and checks its size, version and stated length
 * before Chunks walks what follows the header. The text comes back as a view into the caller's
 * bytes, which must outlive it.
 */
#include "engine/render/model/GltfBinary.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>

namespace
{
constexpr std::string_view Magic = "glTF";
constexpr size_t HeaderSize = 12;     ///< The magic, the version and the file's length.
constexpr size_t ChunkHeaderSize = 8; ///< A chunk's length, then its type.
constexpr std::string_view JsonType("JSON", 4);
// The length is spelt out because the type ends in a zero byte, where a plain literal's text would
// stop after three characters.
constexpr std::string_view BinaryType("BIN\0", 4);

// Takes the number in the machine's byte order, which fits the little-endian .glb on a
// little-endian machine. Callers make sure first that four bytes are there.
uint32_t NumberAt(std::string_view i_Bytes, size_t i_At)
{
    uint32_t number = 0;
    std::memcpy(&number, &i_Bytes[i_At], sizeof(number));
    return number;
}

/// A chunk's type as a reader would spell it, without the zeros that pad it.
std::string TypeName(std::string_view i_Type)
{
    std::string name;
    // The zero of the binary type is dropped, which leaves BIN, while a byte 7 is spelt \x07 so
    // that the message stays readable.
    for (const char each : i_Type)
        if (each >= ' ' && each <= '~')
            name += each;
        else if (each != '\0')
            name += fmt::format("\\x{:02x}", static_cast<uint8_t>(each));
    return fmt::format("\"{}\"", name);
}

std::string Bytes(size_t i_Count)
{
    return fmt::format("{} byte{}", i_Count, i_Count == 1 ? "" : "s");
}

/// A text's first byte, past the spaces and the byte-order mark that JSON allows before it.
char FirstOfText(std::string_view i_Bytes)
{
    if (i_Bytes.starts_with("\xEF\xBB\xBF"))
        i_Bytes.remove_prefix(3);
    const size_t first = i_Bytes.find_first_not_of(" \t\r\n");
    // A blank text gives a zero, which isn't the brace that the caller looks for.
    return first == std::string_view::npos ? '\0' : i_Bytes[first];
}

/// Each chunk's length and type are checked against what follows; the first must be the JSON, the second, if any,
/// the binary buffer, and any later one is of a kind that a reader skips.
std::optional<std::string_view> Chunks(std::string_view i_Bytes, std::string& o_Problem)
{
    std::string_view json;
    // Each round steps over one chunk's header and contents, so the walk ends exactly at the
    // file's end.
    size_t at = HeaderSize;
    for (int chunk = 0; at < i_Bytes.size(); ++chunk)
    {
        const size_t left = i_Bytes.size() - at;
        // Comes before the length and the type are read, as both need these 8 bytes.
        if (left < ChunkHeaderSize)
        {
            o_Problem = fmt::format("{} follow{} its last chunk, too few for another chunk's {}-byte header",
                                    Bytes(left), left == 1 ? "s" : "", ChunkHeaderSize);
            return std::nullopt;
        }
        const size_t length = NumberAt(i_Bytes, at);
        const std::string_view type = i_Bytes.substr(at + 4, 4);
        const std::string_view expected = chunk == 0 ? JsonType : BinaryType;
        if (chunk < 2 && type != expected)
        {
            o_Problem = fmt::format("its chunk {} is of type {}, where the {} chunk belongs", chunk, TypeName(type),
                                    TypeName(expected));
            return std::nullopt;
        }
        // The subtraction can't wrap, since at least 8 bytes are left. In a file of 100 bytes, the
        // first chunk has 88 left and may be 80 long.
        if (length > left - ChunkHeaderSize)
        {
            o_Problem = fmt::format("its chunk {} ({}) says that it is {} long, and only {} follow its header", chunk,
                                    TypeName(type), Bytes(length), Bytes(left - ChunkHeaderSize));
            return std::nullopt;
        }
        if (length == 0 && chunk < 2)
        {
            o_Problem = fmt::format("its chunk {} ({}) is empty", chunk, TypeName(type));
            return std::nullopt;
        }
        // A JSON chunk that isn't padded is read all the same.
        if (length % 4 != 0 && chunk == 1)
        {
            o_Problem = fmt::format("its chunk {} ({}) is {} long, where it is padded to a multiple of 4", chunk,
                                    TypeName(type), Bytes(length));
            return std::nullopt;
        }
        if (chunk == 0)
            json = i_Bytes.substr(at + ChunkHeaderSize, length);
        at += ChunkHeaderSize + length;
    }
    // Only a file that ends with its header gets here without a text: a first chunk that passes
    // isn't empty, so its data isn't null.
    if (json.data() == nullptr)
        o_Problem = "it has no chunks: its JSON chunk belongs after its 12-byte header";
    return json.data() ? std::optional(json) : std::nullopt;
}
}

bool IsGltfBinary(std::string_view i_Bytes)
{
    return i_Bytes.starts_with(Magic);
}

std::optional<std::string_view> GltfJsonText(std::string_view i_Bytes, std::string& o_Problem)
{
    if (!IsGltfBinary(i_Bytes))
    {
        // The text is given whole, with any byte-order mark still in front.
        if (FirstOfText(i_Bytes) == '{')
            return i_Bytes;
        o_Problem = i_Bytes.empty() ? "it is empty"
                                    : fmt::format("it begins with {}, where a .glb begins with \"glTF\" and a .gltf "
                                                  "with the \"{{\" of its JSON",
                                                  TypeName(i_Bytes.substr(0, 4)));
        return std::nullopt;
    }
    // The version at byte 4 and the length at byte 8 are read only after this.
    if (i_Bytes.size() < HeaderSize)
    {
        o_Problem =
            fmt::format("it is {} long, too short for the {}-byte header of a .glb", Bytes(i_Bytes.size()), HeaderSize);
        return std::nullopt;
    }
    if (const uint32_t version = NumberAt(i_Bytes, 4); version != 2)
    {
        o_Problem = fmt::format("it is glTF {}.0, and only glTF 2.0 is read: export it again", version);
        return std::nullopt;
    }
    // Bytes past the stated length are refused just as missing ones are.
    if (const uint32_t length = NumberAt(i_Bytes, 8); length != i_Bytes.size())
    {
        o_Problem =
            fmt::format("its header says that it is {} long, and it is {}", Bytes(length), Bytes(i_Bytes.size()));
        return std::nullopt;
    }
    return Chunks(i_Bytes, o_Problem);
}

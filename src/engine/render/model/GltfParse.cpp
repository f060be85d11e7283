#include "engine/render/model/GltfParse.h"

#include "engine/render/model/GltfBinary.h"

#include <tiny_gltf.h>

#include <fmt/format.h>

namespace
{
/// Gives the library the files that a document names, only through the neighbour, and never a picture's, since
/// pictures are not decoded.
struct Neighbours
{
    static tinygltf::FsCallbacks Callbacks(Neighbours& io_Self)
    {
        return {.FileExists = [](const std::string&, void*) { return true; },
                .ExpandFilePath = [](const std::string& i_Path, void*) { return i_Path; },
                .ReadWholeFile = [](std::vector<unsigned char>* o_Bytes, std::string*, const std::string& i_Name,
                                    void* i_Self) { return static_cast<Neighbours*>(i_Self)->read(i_Name, *o_Bytes); },
                .WriteWholeFile = nullptr,
                .user_data = &io_Self};
    }

    bool read(std::string_view i_Name, std::vector<unsigned char>& o_Bytes)
    {
        constexpr std::string_view Pictures[] = {".png", ".jpg", ".jpeg", ".webp", ".ktx2"};
        std::string lower(i_Name);
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char i_Each) { return static_cast<char>(std::tolower(i_Each)); });
        if (std::ranges::any_of(Pictures, [&](std::string_view i_Suffix) { return lower.ends_with(i_Suffix); }))
        {
            o_Bytes.assign(1, 0);
            return true;
        }
        std::optional<std::string> bytes;
        std::string problem;
        if (i_Name.starts_with("data:"))
            problem = "a buffer's data URI is of no known kind: only base64 data can be embedded";
        else if (!Neighbour)
            problem = fmt::format("it names another file, \"{}\", and can only be read alone", i_Name);
        else if (!(bytes = Neighbour(i_Name)))
            problem = fmt::format("it names \"{}\", which isn't beside it", i_Name);
        if (Problem.empty())
            Problem = std::move(problem);
        if (!bytes)
            return false;
        o_Bytes.assign(bytes->begin(), bytes->end());
        return true;
    }

    const GltfNeighbour& Neighbour;
    std::string Problem; ///< The first file that couldn't be given.
};

/// A required extension that changes how meshes are stored, which this reader doesn't know.
std::optional<std::string> UnknownStorage(const tinygltf::Model& i_Model)
{
    constexpr std::string_view Compressions[] = {"KHR_draco_mesh_compression", "EXT_meshopt_compression"};
    for (const std::string& extension : i_Model.extensionsRequired)
        if (std::ranges::find(Compressions, extension) != std::end(Compressions))
            return fmt::format("its meshes are compressed ({}), which isn't read here: export them uncompressed",
                               extension);
    return std::nullopt;
}

bool Parse(std::string_view i_Bytes, std::string_view i_Json, Neighbours& io_Neighbours, tinygltf::Model& o_Model,
           std::string& o_Problem)
{
    // Pictures are not decoded, and other files are read only through the neighbour.
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetFsCallbacks(Neighbours::Callbacks(io_Neighbours));
    const auto* bytes = reinterpret_cast<const unsigned char*>(i_Bytes.data());
    try
    {
        std::string warning;
        if (!IsGltfBinary(i_Bytes))
            return parser.LoadASCIIFromString(&o_Model, &o_Problem, &warning, i_Json.data(),
                                              static_cast<unsigned>(i_Json.size()), "");
        return parser.LoadBinaryFromMemory(&o_Model, &o_Problem, &warning, bytes,
                                           static_cast<unsigned>(i_Bytes.size()));
    }
    catch (const std::exception&) // As for a buffer of no length.
    {
        return false;
    }
}

/// The first line of the library's complaint, in this reader's words where it has them.
std::string Complaint(const std::string& i_Library, const Neighbours& i_Neighbours, const tinygltf::Model& i_Model)
{
    if (std::optional<std::string> storage = UnknownStorage(i_Model))
        return *storage;
    // Pictures that can't be read only warn, so the neighbour's problem counts only when a buffer failed.
    if (!i_Neighbours.Problem.empty() && i_Library.starts_with("File read error"))
        return i_Neighbours.Problem;
    if (i_Library.starts_with("Failed to decode 'uri'"))
        return "a buffer's data URI is damaged, or not as long as the buffer";
    if (i_Library.starts_with("File size mismatch"))
        return fmt::format("a buffer's file is not as long as the buffer says ({})",
                           i_Library.substr(0, i_Library.find('\n')));
    if (i_Library.starts_with("Invalid `byteLength'"))
        return "a buffer that names no file is longer than the BIN chunk that holds it";
    if (i_Library.starts_with("Invalid binary data in `Buffer'"))
        return "a buffer names no file, and it has no BIN chunk to hold it";
    if (i_Library.starts_with("primitive indices accessor out of bounds"))
        return "a mesh's indices name an accessor that is missing";
    // "accessor[3] invalid bufferView", of a primitive's indices.
    if (const size_t view = i_Library.find("] invalid bufferView");
        i_Library.starts_with("accessor[") && view != std::string::npos)
        return fmt::format("accessors[{}], the indices of a mesh, has no buffer view: indices are read from a buffer",
                           i_Library.substr(9, view - 9));
    // The JSON reader's own words begin with the name of its exception.
    const std::string line = i_Library.substr(0, i_Library.find('\n'));
    if (line.starts_with("[json.exception."))
        return "its JSON is damaged: " + line.substr(line.find("] ") + 2);
    return line.empty() ? "not a glTF file" : line;
}
}

bool ParseGltf(std::string_view i_Bytes, std::string_view i_Json, const GltfNeighbour& i_Neighbour,
               tinygltf::Model& o_Model, std::string& o_Problem)
{
    Neighbours neighbours{i_Neighbour, {}};
    if (Parse(i_Bytes, i_Json, neighbours, o_Model, o_Problem) && !UnknownStorage(o_Model))
        return true;
    o_Problem = Complaint(o_Problem, neighbours, o_Model);
    return false;
}

#pragma once

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

/// A binary glTF file of a JSON text and a binary chunk, each padded as the format asks.
inline std::string GlbFile(std::string i_Json, std::string i_Binary = {})
{
    i_Json.resize((i_Json.size() + 3) / 4 * 4, ' ');
    i_Binary.resize((i_Binary.size() + 3) / 4 * 4, '\0');
    std::string file = "glTF";
    const auto add = [&file](uint32_t i_Number) { file.append(reinterpret_cast<const char*>(&i_Number), 4); };
    add(2);
    add(12 + 8 + i_Json.size() + (i_Binary.empty() ? 0 : 8 + i_Binary.size()));
    add(i_Json.size());
    file += "JSON" + i_Json;
    if (!i_Binary.empty())
    {
        add(i_Binary.size());
        file += std::string("BIN\0", 4) + i_Binary;
    }
    return file;
}

/// A model made to spend a loader's stack, time or memory, with words of the error that refuses it.
struct HostileModel
{
    const char* Name;
    std::string Bytes;
    const char* Refusal;
};

inline std::vector<HostileModel> HostileModels()
{
    const auto nodes = [](int i_Count, bool i_IsChain) {
        std::string list;
        for (int i = 0; i < i_Count; ++i)
            list += i + 1 < i_Count && i_IsChain ? fmt::format("{{\"children\":[{}]}},", i + 1) : "{},";
        list.pop_back();
        return GlbFile(fmt::format(R"({{"asset":{{"version":"2.0"}},"nodes":[{}]}})", list));
    };

    // One triangle's corners, and 3,400 triangles' indices that name them; a mesh names that primitive 1,000 times.
    std::string binary(3 * 3 * sizeof(float), '\0');
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::memcpy(binary.data(), corners, sizeof(corners));
    binary.resize(binary.size() + 3 * 3400, '\0');
    std::string primitives;
    for (int i = 0; i < 1000; ++i)
        primitives += R"({"attributes":{"POSITION":0},"indices":1},)";
    primitives.pop_back();
    const std::string repeated = fmt::format(
        R"({{"asset":{{"version":"2.0"}},"buffers":[{{"byteLength":{}}}],
        "bufferViews":[{{"buffer":0,"byteLength":36}},{{"buffer":0,"byteOffset":36,"byteLength":10200}}],
        "accessors":[{{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]}},
                     {{"bufferView":1,"componentType":5121,"count":10200,"type":"SCALAR"}}],
        "meshes":[{{"primitives":[{}]}}],"nodes":[{{"mesh":0}}]}})",
        binary.size(), primitives);

    // 1,024 keys of one node, which 1,100 channels name.
    std::string channels;
    for (int i = 0; i < 1100; ++i)
        channels += R"({"sampler":0,"target":{"node":0,"path":"translation"}},)";
    channels.pop_back();
    const std::string keys = fmt::format(
        R"({{"asset":{{"version":"2.0"}},"buffers":[{{"byteLength":16384}}],
        "bufferViews":[{{"buffer":0,"byteLength":4096}},{{"buffer":0,"byteOffset":4096,"byteLength":12288}}],
        "accessors":[{{"bufferView":0,"componentType":5126,"count":1024,"type":"SCALAR","min":[0],"max":[0]}},
                     {{"bufferView":1,"componentType":5126,"count":1024,"type":"VEC3"}}],
        "nodes":[{{}}],"animations":[{{"channels":[{}],"samplers":[{{"input":0,"output":1}}]}}]}})",
        channels);

    constexpr int Deep = 20'000;
    return {
        {"DeepExtras",
         GlbFile(fmt::format(R"({{"asset":{{"version":"2.0"}},"nodes":[{{"extras":{}{}}}]}})", std::string(Deep, '['),
                             std::string(Deep, ']'))),
         "its JSON is nested more than 256 deep"},
        {"NodeChain", nodes(100'000, true), "it has 100000 nodes, more than the 10000"},
        {"NestedNodes", nodes(300, true), "its nodes are nested more than 256 deep"},
        {"ManyNodes", nodes(40'000, false), "it has 40000 nodes"},
        {"MoreNodes", nodes(200'000, false), "it has 200000 nodes"},
        {"RepeatedPrimitive", GlbFile(repeated, binary), "it has more than 1048576 triangles"},
        {"RepeatedKeys", GlbFile(keys, std::string(16384, '\0')), "it has more than 1048576 animation keys"},
    };
}

/// The bytes that `OrdinaryToolModel` reads: a square's four corners, its triangles as a list, a strip and a fan, and
/// the keys of three animations.
inline std::string OrdinaryToolBuffer()
{
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    const uint8_t list[] = {0, 1, 2, 2, 1, 3};
    const uint8_t strip[] = {0, 1, 2, 3};
    const uint8_t fan[] = {1, 3, 2, 0, 0, 0};
    const float keys[] = {0, 0.5f, 0, 0, 0, 0, 0.2f, 0, 0, 0, 0, 1, 0, 0.7071f, 0, 0.7071f, 0, 1, 0, 1};
    std::string bytes;
    for (const auto& part : {std::string_view(reinterpret_cast<const char*>(corners), sizeof(corners)),
                             std::string_view(reinterpret_cast<const char*>(list), sizeof(list)),
                             std::string_view(reinterpret_cast<const char*>(strip), sizeof(strip)),
                             std::string_view(reinterpret_cast<const char*>(fan), sizeof(fan)),
                             std::string_view(reinterpret_cast<const char*>(keys), sizeof(keys))})
        bytes += part;
    return bytes;
}

inline std::string Base64(std::string_view i_Bytes)
{
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < i_Bytes.size(); i += 3)
    {
        uint32_t group = 0;
        for (size_t j = 0; j < 3; ++j)
            group = group << 8 | (i + j < i_Bytes.size() ? static_cast<uint8_t>(i_Bytes[i + j]) : 0);
        for (size_t j = 0; j < 4; ++j)
            text += i + j <= i_Bytes.size() ? Digits[group >> (18 - 6 * j) & 63] : '=';
    }
    return text;
}

/// The text of a model as a modelling tool may export it: a mesh "Quad" of a list, points, lines, a strip and a fan,
/// with a textured material and a morph target; and the animations "Jab" (0.5 s), "Cross" (1 s) and "Wave", which
/// moves the morph target. Its buffer is the named file, or else embedded as a data URI.
inline std::string OrdinaryToolModel(std::string_view i_BufferFile = {})
{
    const std::string buffer = OrdinaryToolBuffer();
    const std::string uri =
        i_BufferFile.empty() ? "data:application/octet-stream;base64," + Base64(buffer) : std::string(i_BufferFile);
    return fmt::format(R"({{"asset":{{"version":"2.0"}},
"buffers":[{{"byteLength":{},"uri":"{}"}}], "bufferViews":[{{"buffer":0,"byteLength":{}}}],
"accessors":[
 {{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3","min":[0,0,0],"max":[1,1,0]}},
 {{"bufferView":0,"byteOffset":48,"componentType":5121,"count":6,"type":"SCALAR"}},
 {{"bufferView":0,"byteOffset":54,"componentType":5121,"count":4,"type":"SCALAR"}},
 {{"bufferView":0,"byteOffset":58,"componentType":5121,"count":4,"type":"SCALAR"}},
 {{"bufferView":0,"byteOffset":64,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[0.5]}},
 {{"bufferView":0,"byteOffset":72,"componentType":5126,"count":2,"type":"VEC3"}},
 {{"bufferView":0,"byteOffset":96,"componentType":5126,"count":2,"type":"VEC4"}},
 {{"bufferView":0,"byteOffset":128,"componentType":5126,"count":2,"type":"SCALAR"}},
 {{"bufferView":0,"byteOffset":136,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]}}],
"images":[{{"uri":"Skin.png"}}], "textures":[{{"source":0}}],
"materials":[{{"name":"Skin","pbrMetallicRoughness":{{"baseColorTexture":{{"index":0}}}}}}],
"meshes":[{{"name":"Quad","weights":[0],"primitives":[
 {{"attributes":{{"POSITION":0}},"indices":1,"material":0,"targets":[{{"POSITION":0}}]}},
 {{"attributes":{{"POSITION":0}},"mode":0}},
 {{"attributes":{{"POSITION":0}},"indices":1,"mode":1}},
 {{"attributes":{{"POSITION":0}},"indices":2,"mode":5}},
 {{"attributes":{{"POSITION":0}},"indices":3,"mode":6}}]}}],
"nodes":[{{"name":"Quad","mesh":0,"children":[1]}},{{"name":"Hand"}}],
"animations":[
 {{"name":"Jab","channels":[{{"sampler":0,"target":{{"node":1,"path":"translation"}}}}],
   "samplers":[{{"input":4,"output":5}}]}},
 {{"name":"Cross","channels":[{{"sampler":0,"target":{{"node":1,"path":"rotation"}}}}],
   "samplers":[{{"input":8,"output":6}}]}},
 {{"name":"Wave","channels":[{{"sampler":0,"target":{{"node":0,"path":"weights"}}}}],
   "samplers":[{{"input":4,"output":7}}]}}]}})",
                       buffer.size(), uri, buffer.size());
}

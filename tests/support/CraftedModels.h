/*
 * Builds glTF models in memory, as JSON text or binary files, to test a loader: some it should
 * refuse, paired with words of the expected error, and some it should accept. One ordinary model
 * is the base of many of them: its JSON points by byte offset into one packed buffer, and variants
 * replace pieces of that text or overwrite numbers in the binary container. The buffer's layout,
 * the offsets, the replaced pieces and the numbers in the expected errors thus depend on each
 * other, and a change to one must be carried through the rest.
 */
#pragma once

#include <fmt/format.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// A binary glTF file of a JSON text and a binary chunk, each padded as the format asks.
inline std::string GlbFile(std::string i_Json, std::string i_Binary = {})
{
    // Rounds up to a multiple of 4: 5 bytes become (5 + 3) / 4 * 4 = 8, and 8 stay 8. JSON is
    // padded with spaces because a parser skips them after the text. Both sizes must be final
    // before the lengths below are written, as those count the padding.
    i_Json.resize((i_Json.size() + 3) / 4 * 4, ' ');
    i_Binary.resize((i_Binary.size() + 3) / 4 * 4, '\0');
    std::string file = "glTF";
    const auto add = [&file](uint32_t i_Number) { file.append(reinterpret_cast<const char*>(&i_Number), 4); };
    add(2);
    // The whole file: a 12-byte header, then 8 bytes before each chunk's data, so 8 bytes of JSON
    // alone make 28. ContradictoryModels relies on the places that follow from this: the file's
    // length at byte 8, the JSON chunk's length at 12, its type at 16 and its text from 20.
    add(12 + 8 + i_Json.size() + (i_Binary.empty() ? 0 : 8 + i_Binary.size()));
    add(i_Json.size());
    file += "JSON" + i_Json;
    if (!i_Binary.empty())
    {
        add(i_Binary.size());
        // The explicit 4 keeps the zero byte that ends the chunk's type; a string made from the
        // bare literal would stop after "BIN" and shift the data by a byte.
        file += std::string("BIN\0", 4) + i_Binary;
    }
    return file;
}

/// A model made to spend a loader's stack, time or memory, with words of the error that refuses it.
struct HostileModel
{
    const char* Name;
    // A whole file as a loader reads it: a container from GlbFile or, for many of
    // ContradictoryModels, plain JSON text.
    std::string Bytes;
    // May be only part of the message: ManyNodes stops at the count, where NodeChain goes on to
    // name the limit.
    std::string Refusal;
};

// Models of one shape can meet different limits: NodeChain breaks the limit of 10000 nodes, while
// NestedNodes, with only 300, stays below it and breaks the depth of 256.
inline std::vector<HostileModel> HostileModels()
{
    // In a chain, node i has the child i + 1 and the last has none: 3 nodes give
    // {"children":[1]},{"children":[2]},{}. Otherwise every node is empty. The count must be at
    // least 1, because pop_back, which drops the last comma, needs a character to drop.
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
    // The added bytes are zeros, so each of the 10,200 one-byte indices names corner 0. The 36 and
    // 10200 in the JSON below are written by hand and must follow any change here.
    binary.resize(binary.size() + 3 * 3400, '\0');
    std::string primitives;
    // The indices are stored once but count for each primitive: 309 primitives of 3,400 triangles
    // already make 1,050,600, over the limit of 1,048,576, from a buffer of 10,236 bytes.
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
    // 1,100 channels of 1,024 keys make 1,126,400, over the limit of 1,048,576, which 1,024
    // channels would exactly reach.
    for (int i = 0; i < 1100; ++i)
        channels += R"({"sampler":0,"target":{"node":0,"path":"translation"}},)";
    channels.pop_back();
    // The times take 1,024 * 4 = 4,096 bytes and the translations 1,024 * 12 = 12,288: together
    // the 16,384 zero bytes that GlbFile gets below.
    const std::string keys = fmt::format(
        R"({{"asset":{{"version":"2.0"}},"buffers":[{{"byteLength":16384}}],
        "bufferViews":[{{"buffer":0,"byteLength":4096}},{{"buffer":0,"byteOffset":4096,"byteLength":12288}}],
        "accessors":[{{"bufferView":0,"componentType":5126,"count":1024,"type":"SCALAR","min":[0],"max":[0]}},
                     {{"bufferView":1,"componentType":5126,"count":1024,"type":"VEC3"}}],
        "nodes":[{{}}],"animations":[{{"channels":[{}],"samplers":[{{"input":0,"output":1}}]}}]}})",
        channels);

    std::string meshes;
    // The list of primitives is empty but present, since a mesh without one is refused for that
    // reason, as NoPrimitives in ContradictoryModels expects.
    for (int i = 0; i < 20'000; ++i)
        meshes += R"({"primitives":[]},)";
    meshes.pop_back();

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
        {"ManyMeshes", GlbFile(fmt::format(R"({{"asset":{{"version":"2.0"}},"meshes":[{}]}})", meshes)),
         "it has 20000 meshes, more than the 10000 that a model may have"},
        {"ManyValues",
         GlbFile(fmt::format(R"({{"asset":{{"version":"2.0"}},"nodes":[{{"extras":[{}0]}}]}})",
                             [] {
                                 std::string zeros;
                                 // These 300,000 zeros and the one after them, plus the root, the
                                 // asset, its version, the list of nodes, the node and its extras,
                                 // make the 300,007 values of the message.
                                 for (int i = 0; i < 300'000; ++i)
                                     zeros += "0,";
                                 return zeros;
                             }())),
         "its JSON holds 300007 values, more than the 262144"},
        {"ZerosWithoutEnd",
         GlbFile(
             R"({"asset":{"version":"2.0"},"accessors":[{"componentType":5126,"count":4000000000,"type":"MAT4"}]})"),
         "accessors[0] has 4000000000 elements and no buffer view, more than the 1048576"},
    };
}

/// The bytes that `OrdinaryToolModel` reads: a square's four corners, its triangles as a list, a strip and a fan, and
/// the keys of three animations.
inline std::string OrdinaryToolBuffer()
{
    // Bytes 0 to 47, 12 for each corner: bottom left, bottom right, top left, top right.
    // AllowedModels relies on the top two starting at byte 24.
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    // From byte 48. SparseFalling in ContradictoryModels reads bytes 50 and 51, which are both 2.
    const uint8_t list[] = {0, 1, 2, 2, 1, 3};
    // From byte 54. AllowedModels takes bytes 56 and 57, which are 2 and 3, as sparse indices.
    const uint8_t strip[] = {0, 1, 2, 3};
    // From byte 58. The accessor reads four; the last two are padding that moves the keys from
    // byte 62 to 64, as the format wants floats at multiples of 4.
    const uint8_t fan[] = {1, 3, 2, 0, 0, 0};
    // Times 0 and 0.5 at byte 64, two translations at 72, two rotations at 96, the second a
    // quarter turn about y, two weights at 128, and times 0 and 1 at 136, ending at 144.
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

// Joins three bytes into a 24-bit group and writes it as four digits of 6 bits. Bytes missing at
// the end count as zero, and '=' stands for the digits they leave unused: the single byte 0x41
// gives the group 0x410000 and the text QQ==. Empty input gives empty text.
inline std::string Base64(std::string_view i_Bytes)
{
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < i_Bytes.size(); i += 3)
    {
        uint32_t group = 0;
        // Without the cast to uint8_t, a byte of 0x80 or more would widen to a negative number
        // where char is signed, and overwrite the bits of the bytes before it.
        for (size_t j = 0; j < 3; ++j)
            group = group << 8 | (i + j < i_Bytes.size() ? static_cast<uint8_t>(i_Bytes[i + j]) : 0);
        // One byte left fills two digits and two bytes fill three, hence <= and not <.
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
    // With a file name nothing is written to disk here: the caller has to provide that file,
    // holding these same bytes.
    const std::string buffer = OrdinaryToolBuffer();
    const std::string uri =
        i_BufferFile.empty() ? "data:application/octet-stream;base64," + Base64(buffer) : std::string(i_BufferFile);
    // Accessors, meshes and nodes are named by their place in these lists, so an entry put before
    // others renumbers them. A primitive without a mode is a triangle list. The exact wording
    // matters too, spaces and order of keys included, because OrdinaryToolModelWith searches this
    // text for its pieces.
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

/// The text of `OrdinaryToolModel` with each piece replaced in turn; a piece that isn't there is a fault of the test.
inline std::string OrdinaryToolModelWith(std::initializer_list<std::pair<std::string_view, std::string_view>> i_Changes)
{
    std::string text = OrdinaryToolModel();
    // Each change applies to the first match in the text as the earlier changes left it, so a
    // piece must be long enough to match first where it is meant: "count":4 alone occurs in three
    // accessors.
    for (const auto& [piece, replacement] : i_Changes)
    {
        const size_t at = text.find(piece);
        if (at == std::string::npos)
            throw std::invalid_argument(std::string(piece));
        text.replace(at, piece.size(), replacement);
    }
    return text;
}

/// A binary file whose four bytes at the place are the number.
inline std::string WithNumberAt(std::string i_Bytes, size_t i_At, uint32_t i_Number)
{
    // Overwrites in place, in the machine's byte order, so the size stays the same; i_At + 4 must
    // not pass the end. The bytes came by value, which leaves the caller's file intact for the
    // next case.
    std::memcpy(&i_Bytes[i_At], &i_Number, sizeof(i_Number));
    return i_Bytes;
}

/// A model whose parts contradict each other, or whose container is damaged, with the words that refuse it.
inline std::vector<HostileModel> ContradictoryModels()
{
    const std::string binary = GlbFile(OrdinaryToolModel());
    // The length in the header grows with the file, so the extra byte is what gets refused and not
    // a wrong length, which WrongLength covers.
    const std::string stray = WithNumberAt(binary + '\0', 8, binary.size() + 1);
    // The closing brace and bracket make this match the buffer view alone: in the buffer the same
    // length is followed by a comma.
    const std::string view = fmt::format(R"("byteLength":{}}}])", OrdinaryToolBuffer().size());
    // PastItsView asks for 13 * 12 = 156 bytes of 144, where 12 elements would just fit.
    // SparseFalling has the indices 2 and 2, so an equal index must be refused too. LongJsonChunk
    // subtracts 20 for the file's header and the chunk's. An entry put at the front of a list, as
    // in PrimitivesNotAList, becomes number 0, which the message names.
    return {
        {"LongView", OrdinaryToolModelWith({{view, R"("byteLength":150}])"}}),
         "bufferViews[0] runs past the end of buffers[0]: its 150 bytes from byte 0 don't fit in the buffer's 144"},
        // Its end, 2^64 + 4, would overflow to 4.
        {"EndlessView", OrdinaryToolModelWith({{view, R"("byteOffset":8,"byteLength":18446744073709551612}])"}}),
         "bufferViews[0] runs past the end of buffers[0]: its 18446744073709551612 bytes from byte 8"},
        {"PastItsView", OrdinaryToolModelWith({{R"("count":4,"type":"VEC3")", R"("count":13,"type":"VEC3")"}}),
         "accessors[0] runs past the end of bufferViews[0]: its 13 elements from byte 0 don't fit in its 144"},
        {"NarrowStride", OrdinaryToolModelWith({{view, R"("byteLength":144,"byteStride":4}])"}}),
         "bufferViews[0] has a byteStride of 4, smaller than the 12-byte elements of accessors[0]"},
        {"PrimitivesNotAList", OrdinaryToolModelWith({{R"("meshes":[)", R"("meshes":[{"primitives":{}},)"}}),
         "meshes[0].primitives is an object, where a list belongs"},
        {"MaterialNotAnObject", OrdinaryToolModelWith({{R"("materials":[)", R"("materials":[5,)"}}),
         "materials[0] is a whole number, where an object belongs"},
        {"ColourNotAnObject",
         OrdinaryToolModelWith({{R"("pbrMetallicRoughness":{)", R"("pbrMetallicRoughness":[1,0,0,1],"x":{)"}}),
         "materials[0].pbrMetallicRoughness is a list, where an object belongs"},
        {"MaterialByText", OrdinaryToolModelWith({{R"("material":0)", R"("material":"0")"}}),
         "meshes[0].primitives[0].material is a text, where a whole number belongs"},
        {"NoCount", OrdinaryToolModelWith({{R"("componentType":5126,"count":4,)", R"("componentType":5126,)"}}),
         "accessors[0] has no count, which the format requires"},
        {"NoPrimitives", OrdinaryToolModelWith({{R"("meshes":[)", R"("meshes":[{"name":"Empty"},)"}}),
         "meshes[0] has no primitives, which the format requires"},
        {"UnknownPath", OrdinaryToolModelWith({{R"("path":"rotation")", R"("path":"spin")"}}),
         "animations[1].channels[0].target.path is \"spin\", where translation or rotation or scale or weights "
         "belongs"},
        {"SceneOfNone", OrdinaryToolModelWith({{R"({"asset")", R"({"scene":0,"asset")"}}),
         "its scene is scenes[0], and it has no scenes"},
        {"CornersCutShort",
         OrdinaryToolModelWith({{R"("componentType":5121,"count":6)", R"("componentType":5121,"count":5)"}}),
         "meshes[0].primitives[0] has 5 corners, which make no whole triangles"},
        {"NormalsCutShort",
         OrdinaryToolModelWith({{R"("attributes":{"POSITION":0},"indices":1,"material":0)",
                                 R"("attributes":{"POSITION":0,"NORMAL":5},"indices":1,"material":0)"}}),
         "meshes[0].primitives[0].attributes.NORMAL has 2 elements, and its POSITION 4"},
        {"SparseFalling",
         OrdinaryToolModelWith(
             {{R"("count":4,"type":"VEC3")", R"("count":4,"type":"VEC3","sparse":{"count":2,"indices":{"bufferView":0,)"
                                             R"("byteOffset":50,"componentType":5121},"values":{"bufferView":0}})"}}),
         "accessors[0].sparse.indices[1] is 2, where the indices rise"},
        {"IndicesOfZeros", OrdinaryToolModelWith({{R"({"bufferView":0,"byteOffset":48,)", R"({"byteOffset":48,)"}}),
         "accessors[1], the indices of a mesh, has no buffer view: indices are read from a buffer"},
        {"LongBuffer",
         GlbFile(fmt::format(R"({{"asset":{{"version":"2.0"}},"buffers":[{{"byteLength":{}}}]}})",
                             OrdinaryToolBuffer().size() + 4),
                 OrdinaryToolBuffer()),
         "a buffer that names no file is longer than the BIN chunk that holds it"},
        {"StrayByte", stray, "1 byte follows its last chunk, too few for another chunk's 8-byte header"},
        {"BadMagic", "glTX" + binary.substr(4), "it begins with \"glTX\", where a .glb begins with \"glTF\""},
        {"LongJsonChunk", WithNumberAt(binary, 12, binary.size()),
         fmt::format("its chunk 0 (\"JSON\") says that it is {} bytes long, and only {} bytes follow its header",
                     binary.size(), binary.size() - 20)},
        {"NotJsonFirst", std::string(binary).replace(16, 4, "JSOX"),
         "its chunk 0 is of type \"JSOX\", where the \"JSON\" chunk belongs"},
        {"WrongLength", WithNumberAt(binary, 8, binary.size() - 4),
         fmt::format("its header says that it is {} bytes long, and it is {}", binary.size() - 4, binary.size())},
    };
}

/// Models that the format allows, by name: the first accessor of `OrdinaryToolModel` as zeros whose elements 2 and 3
/// a sparse accessor replaces with the square's top corners ("ZerosReplaced"), or replacing them with its bottom ones
/// ("ValuesReplaced"); its mesh and node without names ("Unnamed"); and a node "Other" of a second scene, which is
/// drawn by default ("SecondScene") or not ("FirstScene").
inline std::map<std::string, std::string> AllowedModels()
{
    // Starts with a comma because it follows the accessor's type. The values at byte 24 are the
    // corners (0, 1, 0) and (1, 1, 0).
    const std::string sparse =
        R"(,"sparse":{"count":2,"indices":{"bufferView":0,"byteOffset":56,"componentType":5121},)"
        R"("values":{"bufferView":0,"byteOffset":24}})";
    // Has no closing brace, so that the min and max after it in the text stay inside the accessor.
    const std::string accessor = R"({"bufferView":0,"componentType":5126,"count":4,"type":"VEC3")";
    const std::string zeros = R"({"componentType":5126,"count":4,"type":"VEC3")";
    // Replaces the text's first brace, so it opens the root object itself and ends with a comma.
    // Node 2 exists only once `other` has added it after "Quad" and "Hand".
    const std::string scenes = R"({"scenes":[{"nodes":[0]},{"nodes":[2]}],)";
    const std::pair<std::string_view, std::string_view> other = {R"({"name":"Hand"}])",
                                                                 R"({"name":"Hand"},{"name":"Other"}])"};
    // ValuesReplaced turns the offset 24 into 0, which gives the corners (0, 0, 0) and (1, 0, 0).
    return {
        {"ZerosReplaced", OrdinaryToolModelWith({{accessor, zeros + sparse}})},
        {"ValuesReplaced",
         OrdinaryToolModelWith({{accessor, accessor + std::string(sparse).replace(sparse.find("24"), 2, "0")}})},
        {"Unnamed", OrdinaryToolModelWith({{R"("name":"Quad","weights")", R"("weights")"},
                                           {R"("name":"Quad","mesh":0)", R"("mesh":0)"}})},
        {"FirstScene", OrdinaryToolModelWith({{"{", scenes}, other})},
        {"SecondScene", OrdinaryToolModelWith({{"{", scenes + R"("scene":1,)"}, other})},
    };
}

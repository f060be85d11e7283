#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The JSON text of a model's file: the whole of a `.gltf`, or the first chunk of a `.glb` once its header and every
/// chunk are found to fit the file. For bytes that are neither, or a `.glb` of another version than 2, this gives
/// nothing and says why.
std::optional<std::string_view> GltfJsonText(std::string_view i_Bytes, std::string& o_Problem);

/// Whether the bytes are a `.glb`'s rather than a `.gltf`'s.
bool IsGltfBinary(std::string_view i_Bytes);

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tinygltf
{
struct Accessor;
class Model;
}

/// The numbers of each element of an accessor; 0 for a component type or an element type that glTF 2.0 lacks.
int PartsOf(const tinygltf::Accessor& i_Accessor);
/// In bytes, as the element is stored.
size_t ElementSize(const tinygltf::Accessor& i_Accessor);

/// Which elements a sparse accessor replaces, as the file gives them; only for an accessor whose sparse indices are
/// of an unsigned integer type and fit their buffer view.
std::vector<uint32_t> SparseIndices(const tinygltf::Model& i_Model, const tinygltf::Accessor& i_Accessor);

/// An accessor's numbers, `PartsOf` for each element: zeros where it has no buffer view, as the format says, with its
/// sparse values put in place. Only for a model that `GltfContradiction` has passed, so that every byte is in range.
std::vector<float> ReadAccessor(const tinygltf::Model& i_Model, const tinygltf::Accessor& i_Accessor);

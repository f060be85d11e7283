#pragma once

#include <string>

namespace tinygltf
{
class Model;
}

/// The first way in which a parsed model contradicts itself, naming the part: a buffer view that runs past its buffer,
/// an accessor that runs past its view or whose view's stride is smaller than its elements, sparse values out of
/// place, or scenes that aren't there. Empty when there is none; then every accessor can be read whole.
std::string GltfContradiction(const tinygltf::Model& i_Model);

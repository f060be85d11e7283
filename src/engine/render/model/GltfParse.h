#pragma once

#include "engine/render/model/GltfDocument.h"

namespace tinygltf
{
class Model;
}

/// Parses a model's file through the library, once its JSON text has passed `GltfOutlineProblem`: the files that it
/// names are read only through the neighbour, and pictures are not decoded. For a file that the library refuses, or
/// whose meshes are compressed, this gives false and says why, in this reader's words where it has them.
bool ParseGltf(std::string_view i_Bytes, std::string_view i_Json, const GltfNeighbour& i_Neighbour,
               tinygltf::Model& o_Model, std::string& o_Problem);

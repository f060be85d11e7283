#pragma once

#include "engine/render/model/GltfDocument.h"

class Asset;
struct ImportSource;

/// Turns a model's file into a template whose parts are its meshes and materials, and whatever later folders make of
/// the same file.
class ModelImporter
{
public:
    /// Adds parts of a later folder's kind to a model that is being imported, such as a clip for each animation.
    using PartMaker = void (*)(const GltfDocument& i_Document, Asset& o_Model);

    /// `AT_PROGRAM_START(ModelImporter::AddPartMaker(...))`.
    static bool AddPartMaker(PartMaker i_Maker);

    /// Reads a model's or a clip's file, and the files beside it that it names, and logs its warnings. A damaged file
    /// logs one error and gives nothing.
    static std::optional<GltfDocument> Read(const ImportSource& i_Source);
};

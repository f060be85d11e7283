#pragma once

#include "engine/render/model/GltfDocument.h"

namespace tinygltf
{
class Node;
}

/// The first level of the node's MSFT_lod, unchecked; the levels past it are left out.
void ReadLighter(const tinygltf::Node& i_Node, GltfNode& o_Node);

/// Keeps a node's lighter version only where it can be drawn in the node's place, and says why elsewhere.
/// Each node is judged on the file as it stands, before any is left out, so that the order of the nodes doesn't
/// matter (two that name each other both lose their lighter versions).
void KeepDrawableLighters(GltfDocument& io_Document);

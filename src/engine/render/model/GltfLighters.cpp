/*
 * Takes a node's lighter version from the glTF extension data, then drops the ones that can't
 * stand in for the node. ReadLighter fills two fields of one node without looking at the rest of
 * the document, so out-of-range values may sit there for a while. KeepDrawableLighters needs every
 * node, parent link and mesh in place before it runs, since it compares a node with its lighter
 * one. Each refusal adds a warning and doesn't fail the file.
 */
#include "engine/render/model/GltfLighters.h"

#include "engine/render/model/GltfPart.h"

#include <tiny_gltf.h>

namespace
{
/// The first number of a list that an object holds under the key; NaN for anything else.
double FirstNumber(const tinygltf::Value& i_Object, const std::string& i_Key)
{
    const tinygltf::Value& list = i_Object.IsObject() ? i_Object.Get(i_Key) : tinygltf::Value();
    const tinygltf::Value& first = list.IsArray() && list.ArrayLen() > 0 ? list.Get(0) : tinygltf::Value();
    return first.IsNumber() ? first.GetNumberAsDouble() : std::numeric_limits<double>::quiet_NaN();
}

/// Why a node's lighter version can't be drawn in its place; nothing where it can.
std::string_view LighterProblem(const GltfDocument& i_Document, const GltfNode& i_Node)
{
    if (!Has(i_Document.Nodes, i_Node.Lighter))
        return "its MSFT_lod names no node of the file";
    const GltfNode& lighter = i_Document.Nodes[i_Node.Lighter];
    // The next check would refuse this node too, as its own Lighter is set, but with a less exact
    // reason.
    if (&lighter == &i_Node)
        return "its MSFT_lod names the node itself";
    if (lighter.Parent != -1 || !lighter.Children.empty() || lighter.Lighter != -1)
        return "that has a parent, children or a lighter version of its own";
    // Written as a negated range so that NaN, which fails every comparison, is refused; 1 passes
    // and 0 doesn't.
    if (!(i_Node.LighterBelow > 0.0f && i_Node.LighterBelow <= 1.0f))
        return "its MSFT_screencoverage gives no share of the view between 0 and 1";
    if (!Has(i_Document.Meshes, i_Node.Mesh) || !Has(i_Document.Meshes, lighter.Mesh))
        return "one of the two has no mesh";
    const MeshData& full = i_Document.Meshes[i_Node.Mesh].Data;
    const MeshData& light = i_Document.Meshes[lighter.Mesh].Data;
    // Two meshes without bones would compare equal, hence the test for empty.
    if (full.BoneNames.empty() || light.BoneNames != full.BoneNames || light.BindPoses != full.BindPoses)
        return "they aren't skins with the same bones";
    if (light.Submeshes.size() != full.Submeshes.size())
        return "they have different numbers of submeshes";
    return {};
}
}

void ReadLighter(const tinygltf::Node& i_Node, GltfNode& o_Node)
{
    const auto lod = i_Node.extensions.find("MSFT_lod");
    if (lod == i_Node.extensions.end())
        return;
    // Anything but a node's place reads as one past the last that a file may have.
    const double index = FirstNumber(lod->second, "ids");
    // An index of 2.5, -2 or NaN becomes 10000 rather than -1, which would mean no lighter version
    // and pass without a warning. The range is tested before the cast, which is undefined for a
    // double that int can't hold.
    o_Node.Lighter = index >= 0 && index < GltfDocument::MostNodes && index == std::floor(index)
                         ? static_cast<int>(index)
                         : static_cast<int>(GltfDocument::MostNodes);
    o_Node.LighterBelow = static_cast<float>(FirstNumber(i_Node.extras, "MSFT_screencoverage"));
}

void KeepDrawableLighters(GltfDocument& io_Document)
{
    // If A names B and B names a missing node, both are refused; clearing B at once would let A
    // through whenever B came first.
    std::vector<size_t> refused;
    for (size_t i = 0; i < io_Document.Nodes.size(); ++i)
        if (const GltfNode& node = io_Document.Nodes[i]; node.Lighter != -1)
            if (const std::string_view problem = LighterProblem(io_Document, node); !problem.empty())
            {
                io_Document.Warnings.push_back(fmt::format("{} has a lighter version that is left out: {}",
                                                           GltfLabel("nodes", "node", node.Name, i), problem));
                refused.push_back(i);
            }
    for (const size_t i : refused)
    {
        io_Document.Nodes[i].Lighter = -1;
        io_Document.Nodes[i].LighterBelow = 0.0f;
    }
}

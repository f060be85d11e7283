/*
 * Turns the bytes of a .glb or .gltf file into a template. The document is read and checked first,
 * then materials, meshes and scene objects are made in that order, because each refers to the ones
 * before. Renderers wait until all the objects exist, since a skin may name a bone anywhere in the
 * tree. Makers registered from elsewhere run last, on the finished model. Document, mesh list and
 * object list share the file's indices, with -1 for none.
 */
#include "engine/render/model/ModelImporter.h"

#include "engine/core/Files.h"
#include "engine/core/data/Fields.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/assets/Resources.h"
#include "engine/scene/assets/Template.h"

namespace
{
std::vector<ModelImporter::PartMaker>& PartMakers()
{
    // A static inside the function is made on first use, so a maker can be registered from another
    // file's start-up code whatever order the files are initialised in.
    static std::vector<ModelImporter::PartMaker> makers;
    return makers;
}

/// A material's name begins with that of its shading; any other name means Toon.
std::unique_ptr<Material> MakeMaterial(const GltfMaterial& i_Source)
{
    eShading shading = eShading::Toon;
    // The loop doesn't stop at a match: if several shading names begin the material's name, the
    // last in the enumeration's order wins.
    for (const Enumerator& each : Enumerators<eShading>)
        if (i_Source.Name.starts_with(each.Name))
            shading = static_cast<eShading>(each.Value);
    auto material = std::make_unique<Material>(shading, i_Source.IsBlended ? eBlend::Alpha : eBlend::Opaque);
    material->SetTint(i_Source.BaseColor);
    material->SetDoubleSided(i_Source.IsDoubleSided);
    return material;
}

// The result has one mesh for each of the document's, at the same index, which ImportModel relies
// on when it looks up a node's mesh.
std::vector<Mesh*> AddMeshes(Template& o_Model, GltfDocument& o_Document)
{
    std::vector<Material*> materials;
    materials.reserve(o_Document.Materials.size());
    for (const GltfMaterial& material : o_Document.Materials)
        materials.push_back(o_Model.AddPart(MakeMaterial(material), material.Name));
    // Stands in for the index -1 below, and is added even if no mesh needs it.
    Material* plain = o_Model.AddPart(std::make_unique<Material>(), "Default");

    std::vector<Mesh*> meshes;
    for (GltfMesh& source : o_Document.Meshes)
    {
        std::vector<Handle<Material>> own;
        own.reserve(source.Materials.size());
        for (const int index : source.Materials)
            own.emplace_back(index == -1 ? plain : materials[index]);
        // The data is moved out, not copied, so the document's meshes no longer hold it when the
        // part makers see them.
        meshes.push_back(o_Model.AddPart(std::make_unique<Mesh>(std::move(source.Data)), source.Name));
        meshes.back()->SetOwnMaterials(std::move(own));
    }
    return meshes;
}

/// One object for each node of the scene that is drawn but those that only hold another's lighter mesh, which goes with
/// that mesh; each parent made before its children, and siblings in the order of their nodes. o_Objects is by node,
/// with none for a lighter.
void AddNodes(SceneObject& o_Root, const GltfDocument& i_Document, std::vector<SceneObject*>& o_Objects)
{
    // Marked in a pass of its own, because a lighter node may come before or after the node that
    // refers to it.
    std::vector<bool> isLighter(i_Document.Nodes.size());
    for (const GltfNode& node : i_Document.Nodes)
        if (node.Lighter != -1)
            isLighter[node.Lighter] = true;
    std::vector<int> waiting;
    // The list is used as a stack, so the roots go in backwards: roots 0 and 4 are pushed as 4, 0,
    // and 0 is taken first.
    for (auto root = i_Document.Roots.rbegin(); root != i_Document.Roots.rend(); ++root)
        if (!isLighter[*root])
            waiting.push_back(*root);
    while (!waiting.empty())
    {
        const int index = waiting.back();
        waiting.pop_back();
        const GltfNode& node = i_Document.Nodes[index];
        // The parent's object exists by now, because a node's children are pushed only when the
        // node itself is taken.
        SceneObject& parent = node.Parent == -1 ? o_Root : *o_Objects[node.Parent];
        SceneObject* object = o_Objects[index] = SceneObject::Create(node.Name, parent.GetTransform());
        object->GetTransform()->SetLocalPose(node.Position, node.Rotation);
        object->GetTransform()->SetLocalScale(node.Scale);
        const size_t first = waiting.size();
        waiting.insert(waiting.end(), node.Children.begin(), node.Children.end());
        // Sorts only the children just added, largest first, so that the smallest is taken next.
        // With 9 waiting, children 5, 2 and 7 give 9, 7, 5, 2: node 2 and all below it are made
        // before 5, and 9 comes last.
        std::sort(waiting.begin() + first, waiting.end(), std::greater());
    }
}

/// Bones by name; of nodes that share a name, the first in the file.
using BoneIndex = std::map<std::string_view, const SceneObject*>;

void AddRenderer(SceneObject& o_Object, Mesh& i_Mesh, const SceneObject& i_Root, const BoneIndex& i_Bones)
{
    // A mesh that names no bones gets a plain renderer and needs nothing from the root or the
    // index.
    if (i_Mesh.Data().BoneNames.empty())
        return o_Object.AddComponent<MeshRenderer>()->SetSharedMesh(&i_Mesh);

    std::vector<Handle<Transform>> bones;
    for (const std::string& name : i_Mesh.Data().BoneNames)
        if (const auto bone = i_Bones.find(name); bone != i_Bones.end())
            bones.emplace_back(bone->second->GetTransform());
    auto* renderer = o_Object.AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(&i_Mesh);
    renderer->SetRootBone(i_Root.GetTransform());
    renderer->SetBones(std::move(bones));
}

/// The template's root is named after the file and holds the file's nodes. Meshes and materials are its parts.
std::unique_ptr<Asset> ImportModel(ImportSource& i_Source)
{
    std::optional<GltfDocument> document = ModelImporter::Read(i_Source);
    // Read has already logged the reason, so no second error is given here.
    if (!document)
        return nullptr;
    // Checked before anything is built; a skin of exactly MostBones passes.
    for (const GltfMesh& mesh : document->Meshes)
        if (mesh.Data.BoneNames.size() > Mesh::MostBones)
            return i_Source.Fail(fmt::format("has a skin of more than {} bones", Mesh::MostBones));

    auto model = std::make_unique<Template>();
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is kept. The
    // root's name then ends at the first dot: "props/crate.v2.glb" gives "crate".
    const std::string file = i_Source.Path.substr(i_Source.Path.rfind('/') + 1);
    SceneObject& root = *model->CreateRoot(file.substr(0, file.find('.')));
    const std::vector<Mesh*> meshes = AddMeshes(*model, *document);
    std::vector<SceneObject*> objects(document->Nodes.size());
    AddNodes(root, *document, objects);
    BoneIndex bones;
    for (const SceneObject* object : objects)
        if (object)
            bones.try_emplace(object->Name(), object);
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const GltfNode& node = document->Nodes[i];
        // Nodes that AddNodes made no object for are null here and get no renderer.
        if (node.Mesh != -1 && objects[i])
            AddRenderer(*objects[i], *meshes[node.Mesh], root, bones);
        // The link is between the two meshes, not the objects, so it is set whether or not the
        // node has an object.
        if (node.Lighter != -1)
            meshes[node.Mesh]->SetLighter(meshes[document->Nodes[node.Lighter].Mesh], node.LighterBelow);
    }
    for (const ModelImporter::PartMaker make : PartMakers())
        make(*document, *model);
    return model;
}
}

bool ModelImporter::AddPartMaker(PartMaker i_Maker)
{
    // Nothing is checked for duplicates: a maker added twice runs twice for each model.
    PartMakers().push_back(i_Maker);
    return true;
}

std::optional<GltfDocument> ModelImporter::Read(const ImportSource& i_Source)
{
    // A name that leaves the content folder gives no full path, and so no bytes.
    const std::string folder = i_Source.Path.substr(0, i_Source.Path.rfind('/') + 1);
    // Names are taken relative to the model's own folder: "rock.bin" named by "props/rock.gltf" is
    // read from "props/rock.bin".
    const auto neighbour = [&folder](std::string_view i_Name) -> std::optional<std::string> {
        const std::string path = Resources::FullPath(folder + std::string(i_Name));
        return path.empty() ? std::nullopt : Files::Read(path);
    };
    std::string problem;
    std::optional<GltfDocument> document = GltfDocument::Read(i_Source.Bytes, problem, neighbour);
    if (!document)
    {
        i_Source.Fail("is not a usable model: " + problem);
        return std::nullopt;
    }
    for (const std::string& warning : document->Warnings)
        Log::Warning("{}: {}", i_Source.Path, warning);
    return document;
}

// One importer serves both extensions, as the parser tells binary from text by the bytes.
AT_PROGRAM_START(Resources::AddImporter(".glb", ImportModel));
AT_PROGRAM_START(Resources::AddImporter(".gltf", ImportModel));

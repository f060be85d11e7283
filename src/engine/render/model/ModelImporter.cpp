#include "engine/core/data/Fields.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/render/model/GltfDocument.h"
#include "engine/scene/Transform.h"
#include "engine/scene/assets/Resources.h"
#include "engine/scene/assets/Template.h"

namespace
{
/// A material's name begins with that of its shading; any other name means Toon.
std::unique_ptr<Material> MakeMaterial(const GltfMaterial& i_Source)
{
    eShading shading = eShading::Toon;
    for (const Enumerator& each : Enumerators<eShading>)
        if (i_Source.Name.starts_with(each.Name))
            shading = static_cast<eShading>(each.Value);
    auto material = std::make_unique<Material>(shading, i_Source.IsBlended ? eBlend::Alpha : eBlend::Opaque);
    material->SetTint(i_Source.BaseColor);
    material->SetDoubleSided(i_Source.IsDoubleSided);
    return material;
}

std::vector<Mesh*> AddMeshes(Template& o_Model, GltfDocument& o_Document)
{
    std::vector<Material*> materials;
    materials.reserve(o_Document.Materials.size());
    for (const GltfMaterial& material : o_Document.Materials)
        materials.push_back(o_Model.AddPart(MakeMaterial(material), material.Name));
    Material* plain = o_Model.AddPart(std::make_unique<Material>(), "Default");

    std::vector<Mesh*> meshes;
    for (GltfMesh& source : o_Document.Meshes)
    {
        std::vector<Handle<Material>> own;
        own.reserve(source.Materials.size());
        for (const int index : source.Materials)
            own.emplace_back(index == -1 ? plain : materials[index]);
        meshes.push_back(o_Model.AddPart(std::make_unique<Mesh>(std::move(source.Data)), source.Name));
        meshes.back()->SetOwnMaterials(std::move(own));
    }
    return meshes;
}

void AddNodes(SceneObject& o_Parent, const GltfDocument& i_Document, int i_ParentNode,
              std::vector<SceneObject*>& o_Objects)
{
    for (int index = 0; index < std::ssize(i_Document.Nodes); ++index)
        if (const GltfNode& node = i_Document.Nodes[index]; node.Parent == i_ParentNode)
        {
            SceneObject* object = o_Objects[index] = SceneObject::Create(node.Name, o_Parent.GetTransform());
            object->GetTransform()->SetLocalPose(node.Position, node.Rotation);
            object->GetTransform()->SetLocalScale(node.Scale);
            AddNodes(*object, i_Document, index, o_Objects);
        }
}

void AddRenderer(SceneObject& o_Object, Mesh& i_Mesh, const SceneObject& i_Root)
{
    if (i_Mesh.Data().BoneNames.empty())
        return o_Object.AddComponent<MeshRenderer>()->SetSharedMesh(&i_Mesh);

    std::vector<Handle<Transform>> bones;
    for (const std::string& name : i_Mesh.Data().BoneNames)
        if (const SceneObject* bone = i_Root.FindDescendant(name))
            bones.emplace_back(bone->GetTransform());
    auto* renderer = o_Object.AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(&i_Mesh);
    renderer->SetRootBone(i_Root.GetTransform());
    renderer->SetBones(std::move(bones));
}

/// The template's root is named after the file and holds the file's nodes. Meshes and materials are its parts.
std::unique_ptr<Asset> ImportModel(ImportSource& i_Source)
{
    std::string problem;
    std::optional<GltfDocument> document = GltfDocument::Read(i_Source.Bytes, problem);
    if (!document)
        return i_Source.Fail("is not a usable model: " + problem);
    for (const GltfMesh& mesh : document->Meshes)
        if (mesh.Data.BoneNames.size() > Mesh::MostBones)
            return i_Source.Fail(fmt::format("has a skin of more than {} bones", Mesh::MostBones));

    auto model = std::make_unique<Template>();
    const std::string file = i_Source.Path.substr(i_Source.Path.rfind('/') + 1);
    SceneObject& root = *model->CreateRoot(file.substr(0, file.find('.')));
    const std::vector<Mesh*> meshes = AddMeshes(*model, *document);
    std::vector<SceneObject*> objects(document->Nodes.size());
    AddNodes(root, *document, -1, objects);
    for (size_t i = 0; i < objects.size(); ++i)
        if (const int mesh = document->Nodes[i].Mesh; mesh != -1)
            AddRenderer(*objects[i], *meshes[mesh], root);
    return model;
}
}

AT_PROGRAM_START(Resources::AddImporter(".glb", ImportModel));

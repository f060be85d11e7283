/*
 * Checks how glTF models and PNG pictures become meshes, clips, scene objects and sprites, and
 * what is logged when one can't be read. Most tests write crafted bytes into the content folder,
 * load them through Resources, then compare the result and the messages with what is expected.
 * TakeErrors hands over the errors gathered since it was last called, so a one-element match means
 * one error and no more. The world fixture's m_Log gathers notes as well, and is cleared where a
 * count has to start from zero. PosedBounds and Coverage reduce a posed model and a drawn picture
 * to boxes that can be compared within a tolerance.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/core/Files.h"
#include "engine/render/ModelPreview.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/render/model/GltfDocument.h"
#include "engine/render/texture/Sprite.h"
#include "support/CraftedModels.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace
{
constexpr std::string_view Rookie = "models/skins/Rookie.glb";

class ModelTest : public WorldTest
{
protected:
    static std::string ModelBytes() { return *Files::Read(Resources::FullPath(Rookie)); }

    // Goes through the renderer's world vertices rather than the mesh's own bounds, so bones that
    // have moved show in the box.
    static Bounds PosedBounds(const SceneObject& i_Model)
    {
        std::vector<Vector3> points;
        i_Model.GetComponentInChildren<MeshRenderer>()->AppendWorldVertices(points);
        Bounds bounds;
        for (const Vector3& point : points)
            bounds.Add(point);
        return bounds;
    }

    /// The box, in pixels, round what isn't transparent.
    static Bounds Coverage(const Bitmap& i_Picture)
    {
        // Adds pixel centres, so a fully covered 200 by 100 picture measures 199 by 99. The box
        // stays empty when each pixel is transparent, which the damaged picture test relies on.
        Bounds bounds;
        for (int y = 0; y < i_Picture.Height(); ++y)
            for (int x = 0; x < i_Picture.Width(); ++x)
                if (i_Picture.At(x, y).a > 0)
                    bounds.Add(Vector3(x + 0.5f, y + 0.5f, 0.0f));
        return bounds;
    }
};
}

TEST_F(ModelTest, AModelArrivesLeftHandedWithItsFacesOutward)
{
    const SceneObject* model = Instantiate(Resources::Load<SceneObject>(Rookie));
    // glTF is right-handed, so loading has to mirror the model; without that the right hand would
    // come out on the negative side of x.
    EXPECT_GT(model->FindDescendant("RightHand")->GetTransform()->Position().x, 0.3f);

    const Mesh* mesh = Resources::Load<Mesh>("models/skins/Rookie.glb#Body");
    EXPECT_LT(Distance(PosedBounds(*model).Max, mesh->GetBounds().Max), 0.01f) << "at rest the skin changes nothing";

    // Normals worked out afresh from the winding of the triangles are compared with those in the
    // file. Mirroring turns each triangle over, so if the winding weren't swapped too, the average
    // dot product would come out near -1 instead of above 0.8.
    Mesh* copy = mesh->Copy();
    copy->RecalculateNormals();
    float agreement = 0.0f;
    for (size_t i = 0; i < mesh->Normals().size(); ++i)
        agreement += Dot(mesh->Normals()[i], copy->Normals()[i]);
    EXPECT_GT(agreement / static_cast<float>(mesh->Normals().size()), 0.8f);
}

TEST_F(ModelTest, AnotherSkinFollowsTheSameBones)
{
    const SceneObject* model = Instantiate(Resources::Load<SceneObject>(Rookie));
    // The result is dropped on purpose: this poses the first skin before the swap, so the boxes
    // measured below come from a renderer that has already been used with another mesh.
    PosedBounds(*model);
    Mesh* knight = Resources::Load<Mesh>("models/skins/Knight.glb");
    model->GetComponentInChildren<SkinnedMeshRenderer>()->SetSharedMesh(knight);
    // One unit up in world space must lift the top of the box by exactly that much and leave the
    // feet where they were, which shows that the new skin is weighted to the bones already in the
    // scene.
    model->FindDescendant("Head")->GetTransform()->Translate(Up, eSpace::World);

    EXPECT_NEAR(PosedBounds(*model).Max.y, knight->GetBounds().Max.y + 1.0f, 0.01f);
    EXPECT_NEAR(PosedBounds(*model).Min.y, knight->GetBounds().Min.y, 0.01f);
}

TEST_F(ModelTest, ADamagedFileLogsOneErrorThatNamesIt)
{
    const std::pair<std::string, std::string> files[] = {
        {"Empty.glb", ""}, {"Cut.glb", ModelBytes().substr(0, 9000)}, {"Text.png", "not a picture"}};
    for (const auto& [name, bytes] : files)
    {
        WriteContent(name, bytes);
        EXPECT_EQ(Resources::Load<Asset>(name), nullptr);
        // The second load must fail as quietly as the first was loud: the error is logged once per
        // file, not once per request.
        EXPECT_EQ(Resources::Load<Asset>(name), nullptr);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name)));
    }

    // What is built on a damaged model finds none of its insides, and says so no further.
    WriteContent("Torn.glb", ModelBytes().substr(0, 3000));
    // Hips and LeftHand are names inside the model, so neither the override nor the two camera
    // targets can be found. The object still loads, and the one error is about Torn.glb itself.
    WriteContent("Fighter.json", R"({"Template": "Torn.glb", "Overrides": {"Hips": {"Layer": "UI"}},
        "VirtualCamera": {"m_Follow": "Hips"}, "Children": [{"VirtualCamera": {"m_Follow": "LeftHand"}}]})");
    EXPECT_NE(Resources::Load<SceneObject>("Fighter.json"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Torn.glb")));
}

TEST_F(ModelTest, NoChangedDigitYieldsAMeshThatPointsOutsideItself)
{
    // Spoils one digit at a time in the 900 characters from the accessors on, where counts,
    // offsets and types are written. A reader may refuse the result or accept it, but an accepted
    // mesh must keep its indices within its positions and one weight entry per position.
    const std::string original = ModelBytes();
    const size_t accessors = original.find("\"accessors\"");
    int refused = 0;
    for (size_t at = accessors; at < accessors + 900; ++at)
    {
        if (original[at] < '0' || original[at] > '9')
            continue;
        std::string bytes = original;
        // Swapping one digit for another keeps the length of the text, so the sizes in the GLB
        // framing still hold and the change reaches the accessor checks. A count of 24 is tried as
        // 94 and as 29.
        bytes[at] = bytes[at] == '9' ? '1' : '9';
        std::string problem;
        const std::optional<GltfDocument> document = GltfDocument::Read(bytes, problem);
        refused += !document;
        if (!document)
            continue;
        const MeshData& mesh = document->Meshes[0].Data;
        ASSERT_LT(std::ranges::max(mesh.Indices), mesh.Positions.size()) << at;
        ASSERT_EQ(mesh.Weights.size(), mesh.Positions.size()) << at;
    }
    // Guards the loop itself: if hardly a change were refused, the digits touched would not have
    // been ones that matter.
    EXPECT_GT(refused, 10);
}

TEST_F(ModelTest, AModelMadeToSpendTimeOrMemoryIsRefusedWithItsReason)
{
    for (const HostileModel& model : HostileModels())
    {
        const std::string name = fmt::format("{}.glb", model.Name);
        WriteContent(name, model.Bytes);
        EXPECT_EQ(Resources::Load<SceneObject>(name), nullptr) << name;
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(model.Refusal))));
    }

    // Just within the limits, a model loads whole.
    std::string nodes;
    // Builds a chain in which each node has the next as its one child. With a limit of 3 it would
    // be N0 with child 1, N1 with child 2, and N2 with none.
    for (int i = 0; i < GltfDocument::MostNesting; ++i)
        nodes += fmt::format(R"({{"name":"N{}"{}}},)", i,
                             i + 1 < GltfDocument::MostNesting ? fmt::format(R"(,"children":[{}])", i + 1) : "");
    // Drops the comma after the last node, which JSON doesn't allow.
    nodes.pop_back();
    WriteContent("Deep.glb", GlbFile(fmt::format(R"({{"asset":{{"version":"2.0"}},"nodes":[{}]}})", nodes)));
    const SceneObject* deep = Resources::Load<SceneObject>("Deep.glb");
    ASSERT_NE(deep, nullptr);
    int depth = 0;
    // Climbs from the deepest node to the loaded root, counting one step per node. With a limit of
    // 3 the steps are N2, N1 and N0, so the root has to be an object above N0 for the count to
    // match.
    for (const SceneObject* at = deep->FindDescendant(fmt::format("N{}", GltfDocument::MostNesting - 1)); at != deep;
         at = at->Parent())
        ++depth;
    EXPECT_EQ(depth, GltfDocument::MostNesting);
}

TEST_F(ModelTest, AModelFromAModellingToolLoadsItsTrianglesAndSaysWhatItLeavesOut)
{
    // The buffer is named without its folder, so it has to be looked up beside the .gltf file and
    // not at the top of the content. The second file carries the same buffer inside itself.
    WriteContent("Imported/Quad.gltf", OrdinaryToolModel("Quad.bin"));
    WriteContent("Imported/Quad.bin", OrdinaryToolBuffer());
    WriteContent("Embedded.gltf", OrdinaryToolModel());
    for (const char* file : {"Imported/Quad.gltf", "Embedded.gltf"})
    {
        const Mesh* mesh = Resources::Load<Mesh>(file);
        ASSERT_NE(mesh, nullptr) << file;
        // The list, the strip and the fan each make the same square, facing the same way.
        ASSERT_EQ(mesh->Data().Submeshes.size(), 3u);
        // Three submeshes of two triangles with three corners each: 3 * 2 * 3 = 18.
        EXPECT_EQ(mesh->Data().Indices.size(), 18u);
        for (size_t i = 0; i < mesh->Data().Indices.size(); i += 3)
        {
            const auto corner = [&](size_t i_Index) { return mesh->Vertices()[mesh->Data().Indices[i_Index]]; };
            // The sign of z tells the winding. Corners (0,0), (0,1), (-1,0) give +1, and the same
            // corners with the last two exchanged give -1. Every second triangle of a strip runs
            // the other way round, so a strip unrolled without swapping those would fail here.
            EXPECT_GT(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).z, 0.0f) << file << " " << i;
        }
        EXPECT_EQ(CountLogged("mesh \"Quad\" has points, which are left out"), 1) << file;
        EXPECT_EQ(CountLogged("mesh \"Quad\" has lines, which are left out"), 1) << file;
        EXPECT_EQ(CountLogged("textures aren't drawn"), 1) << file;
        EXPECT_EQ(CountLogged("animation \"Wave\" moves morph targets"), 1) << file;
        // The second file has to log the same notes anew, so those of the first mustn't be counted
        // with them.
        m_Log.clear();
    }

    // Each animation is a clip by its name.
    const AnimationClip* jab = Resources::Load<AnimationClip>("Embedded.gltf#Jab");
    const AnimationClip* cross = Resources::Load<AnimationClip>("Imported/Quad.gltf#Cross");
    ASSERT_TRUE(jab && cross);
    EXPECT_FLOAT_EQ(jab->Length(), 0.5f);
    EXPECT_FLOAT_EQ(cross->Length(), 1.0f);
    // A name after the # that matches no clip gives null and an error, not some other clip of the
    // file.
    EXPECT_EQ(Resources::Load<AnimationClip>("Embedded.gltf#Hook"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("holds no AnimationClip")));
}

TEST_F(ModelTest, AModelThatCantBeReadSaysWhyInItsOwnWords)
{
    std::string draco = OrdinaryToolModel();
    // Position 1 is just inside the opening brace, so the two keys become the first of the
    // document.
    draco.insert(
        1, R"("extensionsUsed":["KHR_draco_mesh_compression"],"extensionsRequired":["KHR_draco_mesh_compression"],)");
    // The 16 characters are the whole of the searched text, and putting the brace back keeps the
    // entry valid JSON while it loses its buffer view.
    draco.replace(draco.find(R"({"bufferView":0,)"), 16, "{");
    std::string damaged = OrdinaryToolModel();
    // Skips the 8 characters of the marker and takes out one group of four. Base64 packs three
    // bytes into each such group, so the rest still decodes but comes out three bytes short.
    damaged.erase(damaged.find(";base64,") + 8, 4);
    const struct
    {
        const char* File;
        std::string Bytes;
        const char* Reason;
    } files[] = {
        {"Draco.gltf", draco,
         "its meshes are compressed (KHR_draco_mesh_compression), which isn't read here: export them uncompressed"},
        {"Damaged.gltf", damaged, "a buffer's data URI is damaged"},
        {"Strange.gltf", OrdinaryToolModel("data:application/x-strange;base64,AAAA"),
         "a buffer's data URI is of no known kind: only base64 data can be embedded"},
        {"Alone.gltf", OrdinaryToolModel("Missing.bin"), "it names \"Missing.bin\", which isn't beside it"},
        {"Outside.gltf", OrdinaryToolModel("../models/skins/Rookie.glb"),
         "it names \"../models/skins/Rookie.glb\", which isn't beside it"},
        {"Moves.clip.glb", GlbFile(OrdinaryToolModel()),
         "holds 3; a model's file holds any number, so that \"Moves.glb#Name\" picks one"},
        {"Old.gltf", R"({"asset": {"version": "1.0"}, "meshes": {"box": {"primitives": []}}})",
         "it is glTF 1.0, and only glTF 2.0 is read: export it again"},
    };
    // Each file must give null and a single error that holds both its name and the full reason, so
    // that someone exporting a model can tell what to change.
    for (const auto& [file, bytes, reason] : files)
    {
        WriteContent(file, bytes);
        EXPECT_EQ(Resources::Load<Asset>(file), nullptr);
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(reason))));
    }
}

TEST_F(ModelTest, AModelThatContradictsItselfIsRefusedNamingThePart)
{
    // Works like the test of refused models above, but each refusal names the part of the model
    // that disagrees with another.
    for (const HostileModel& model : ContradictoryModels())
    {
        const std::string name = fmt::format("{}.glb", model.Name);
        WriteContent(name, model.Bytes);
        EXPECT_EQ(Resources::Load<SceneObject>(name), nullptr) << name;
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(model.Refusal))));
    }
}

TEST_F(ModelTest, WhatTheFormatAllowsLoadsAsItSays)
{
    const std::map<std::string, std::string> models = AllowedModels();
    const struct
    {
        const char* Name;
        std::vector<Vector3> Corners; ///< Left-handed.
    } files[] = {
        {"ZerosReplaced", {Zero, Zero, {0, 1, 0}, {-1, 1, 0}}},
        {"ValuesReplaced", {Zero, {-1, 0, 0}, Zero, {-1, 0, 0}}},
        {"Unnamed", {Zero, {-1, 0, 0}, {0, 1, 0}, {-1, 1, 0}}},
    };
    for (const auto& [name, corners] : files)
    {
        const std::string file = fmt::format("{}.gltf", name);
        WriteContent(file, models.at(name));
        m_Log.clear();
        const Mesh* mesh = Resources::Load<Mesh>(file);
        ASSERT_NE(mesh, nullptr) << name;
        // Each of its three primitives of triangles names the accessor.
        ASSERT_EQ(mesh->Vertices().size(), 12u) << name;
        EXPECT_THAT(std::vector(mesh->Vertices().begin(), mesh->Vertices().begin() + 4),
                    testing::ElementsAreArray(corners))
            << name;
        // Without a name, a mesh is named by its place.
        EXPECT_EQ(CountLogged(fmt::format("{}: {} has points, which are left out", file,
                                          file == "Unnamed.gltf" ? "meshes[0]" : "mesh \"Quad\"")),
                  1);
    }
    // Notes about what was left out are not errors, so a model that the format allows must leave
    // this list empty.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ModelTest, OnlyTheDefaultSceneOrElseTheFirstIsDrawn)
{
    const std::map<std::string, std::string> models = AllowedModels();
    const struct
    {
        const char* Name;
        const char* Drawn;
        // One object that must be in the loaded tree and one that must not, so loading both scenes
        // fails as surely as loading the wrong one.
        const char* LeftOut;
    } files[] = {{"FirstScene", "Hand", "Other"}, {"SecondScene", "Other", "Quad"}};
    for (const auto& [name, drawn, leftOut] : files)
    {
        const std::string file = fmt::format("{}.gltf", name);
        WriteContent(file, models.at(name));
        m_Log.clear();
        const SceneObject* model = Resources::Load<SceneObject>(file);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_NE(model->FindDescendant(drawn), nullptr) << name;
        EXPECT_EQ(model->FindDescendant(leftOut), nullptr) << name;
        EXPECT_EQ(CountLogged("of its 2 scenes is drawn"), 1) << name;
    }
}

TEST_F(ModelTest, TrianglesBeyondTheVerticesAreRefused)
{
    Mesh* mesh = Mesh::Create("Ribbon");
    mesh->SetVertices(std::array{Zero, Up, Right});
    // Three vertices allow indices 0 to 2, so 3 is refused with one error and the mesh is left
    // without triangles.
    mesh->SetTriangles(std::array{0, 1, 3});
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(mesh->TriangleCount(), 0u);

    mesh->SetTriangles(std::array{0, 1, 2});
    // The order is turned round here: the triangle was valid when set, but taking the vertices
    // down to two leaves its index 2 pointing at nothing, so the triangles must go.
    mesh->SetVertices(std::array{Zero, Up});
    EXPECT_EQ(mesh->TriangleCount(), 0u);
}

TEST_F(ModelTest, APictureKeepsItsRowsAndTakesItsBorderFromTheSidecar)
{
    // The sides differ and a single pixel stands out, so rows that are flipped or swapped with
    // columns would not compare equal.
    Bitmap picture(2, 3, Pixel(10, 20, 30, 40));
    picture.At(1, 0) = Pixel(255);
    ASSERT_TRUE(picture.SavePng(TempFolder() + "/a.png"));
    WriteContent("Panel.png", *Files::Read(TempFolder() + "/a.png"));
    WriteContent("Panel.png.meta", R"({"Border": [1, 2, 3, 4]})");

    const Sprite* sprite = Resources::Load<Sprite>("Panel.png");
    EXPECT_TRUE(std::ranges::equal(sprite->Pixels().Pixels(), picture.Pixels()));
    EXPECT_EQ(sprite->Border(), Vector4(1, 2, 3, 4));
}

TEST_F(ModelTest, APictureWithDamagedDataLoadsItsSizeAndLogsOnceWhenItsPixelsAreFirstNeeded)
{
    // The first data chunk keeps a whole frame around half of its deflated bytes, so only unpacking finds it out.
    const std::string whole = *Files::Read(Resources::FullPath("ui/kit/Logo.png"));
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum, so
    // the length stands just before the type found here.
    const size_t type = whole.find("IDAT");
    ASSERT_NE(type, std::string::npos);
    uint32_t length = 0;
    // The length is stored with its highest byte first: bytes 0, 0, 1, 2 give 258, of which 129
    // would be kept. The loop below writes the new length back in the same order.
    for (size_t i = type - 4; i < type; ++i)
        length = length << 8 | static_cast<uint8_t>(whole[i]);
    const uint32_t kept = length / 2;
    std::string damaged = whole.substr(0, type - 4);
    for (const int shift : {24, 16, 8, 0})
        damaged += static_cast<char>(kept >> shift & 0xff);
    // Joins the type and the kept half of the data to what follows the original data, starting
    // with its checksum. The next chunk thus begins where the new length says it does.
    damaged += whole.substr(type, 4 + kept) + whole.substr(type + 4 + length);
    WriteContent("Cut.png", damaged);
    const Sprite* logo = Resources::Load<Sprite>("ui/kit/Logo.png");
    const Sprite* cut = Resources::Load<Sprite>("Cut.png");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->Size(), logo->Size());
    EXPECT_TRUE(TakeErrors().empty());

    // Asking for the pixels is what unpacks them. The damaged picture becomes fully transparent at
    // its full size, and though its pixels are asked for twice, the error comes once.
    EXPECT_TRUE(Coverage(cut->Pixels()).IsEmpty());
    EXPECT_FALSE(Coverage(logo->Pixels()).IsEmpty());
    EXPECT_EQ(cut->Pixels().Width(), logo->Width());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cut.png")));
}

TEST_F(ModelTest, APreviewFramesTheModelWhereverItStands)
{
    SceneObject* model = Instantiate(Resources::Load<SceneObject>(Rookie), {40, -7, 3}, Identity);
    // The background has to be transparent, since Coverage goes by alpha and would otherwise find
    // the whole frame covered.
    ModelPreview preview{.Size = {200, 100}, .IsTransparent = true, .ViewDirection = Back, .Margin = 0.1f};
    for (const bool isOrthographic : {false, true})
    {
        preview.IsOrthographic = isOrthographic;
        const Bounds covered = Coverage(preview.Render(*model));
        // A margin of 0.1 on both sides of a height of 100 leaves 100 - 2 * 10 = 80 pixels,
        // centred at (100, 50) wherever the model stands.
        EXPECT_NEAR(covered.Size().y, 80.0f, 5.0f);
        EXPECT_LT(Distance(covered.Center(), {100, 50, 0}), 3.0f);
    }

    // One level out halves the model, from 80 pixels to 40. The pan is a share of the width: 0.25
    // * 200 = 50 pixels, which moves the centre from 100 to 150.
    preview.ZoomLevel = -1.0f;
    preview.PanOffset = {0.25f, 0.0f};
    const Bounds covered = Coverage(preview.Render(*model));
    EXPECT_NEAR(covered.Size().y, 40.0f, 3.0f);
    EXPECT_NEAR(covered.Center().x, 150.0f, 2.0f);

    const ModelPreview onRed{.Size = {8, 8}, .BackgroundColor = Color::Red};
    // An object with nothing to draw has no bounds to frame, and still has to give the plain
    // background.
    EXPECT_EQ(onRed.Render(*SceneObject::Create()).At(4, 4), Pixel(255, 0, 0, 255));
}

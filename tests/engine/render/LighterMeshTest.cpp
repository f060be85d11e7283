/*
 * Checks that a skin's file brings a lighter mesh along, that this is drawn in place of the full
 * one when the skin is small on the screen, and that a malformed one is dropped with a warning.
 * Resources loads the shipped skin, or a copy that RookieWith has changed in one piece of its
 * JSON. The full mesh then gives its substitute through Lighter, and through LighterBelow the
 * share of the view under which it takes over.
 */
#include "engine/core/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "support/CraftedModels.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace
{
constexpr std::string_view Rookie = "models/skins/Rookie.glb";

class LighterMeshTest : public WorldTest
{
protected:
    /// The shipped skin's file with one piece of its JSON text replaced.
    static std::string RookieWith(std::string_view i_Piece, std::string_view i_Replacement)
    {
        // A GLB file starts with a header of 12 bytes, then has the JSON's length at 12, its type
        // at 16 and its text from 20. The binary chunk follows with 8 bytes of header, which are
        // skipped below.
        const std::string bytes = *Files::Read(Resources::FullPath(Rookie));
        uint32_t length = 0;
        std::memcpy(&length, &bytes[12], sizeof(length));
        std::string json = bytes.substr(20, length);
        // A piece that isn't found leaves the file as it was, and its case then fails for want of
        // a warning.
        if (const size_t at = json.find(i_Piece); at != std::string::npos)
            json.replace(at, i_Piece.size(), i_Replacement);
        return GlbFile(json, bytes.substr(20 + length + 8));
    }

    /// The node that the full skin names as its lighter version.
    static int LighterNode()
    {
        const std::string bytes = *Files::Read(Resources::FullPath(Rookie));
        // Skips the 7 characters of the key and its bracket; stoi stops at the first character
        // after the number.
        return std::stoi(bytes.substr(bytes.find(R"("ids":[)") + 7));
    }
};
}

TEST_F(LighterMeshTest, ASkinBringsItsLighterMeshWithTheSameBonesAndNoObjectForIt)
{
    const SceneObject* model = Instantiate(Resources::Load<SceneObject>(Rookie));
    EXPECT_EQ(model->GetComponentsInChildren<SkinnedMeshRenderer>().size(), 1u);
    EXPECT_EQ(model->FindDescendant("Body_Light"), nullptr);

    const Mesh* full = model->GetComponentInChildren<SkinnedMeshRenderer>()->SharedMesh();
    const Mesh* lighter = full->Lighter();
    ASSERT_NE(lighter, nullptr);
    // For a full mesh of 1000 triangles, the lighter one must have between 351 and 549.
    EXPECT_LT(lighter->TriangleCount(), full->TriangleCount() * 55 / 100);
    EXPECT_GT(lighter->TriangleCount(), full->TriangleCount() * 35 / 100);
    EXPECT_EQ(lighter->Data().BoneNames, full->Data().BoneNames);
    EXPECT_GT(full->LighterBelow(), 0.0f);
    EXPECT_LT(full->LighterBelow(), 1.0f);
}

TEST_F(LighterMeshTest, AFarSkinDrawsItsLighterMeshAndANearOneItsFullMesh)
{
    constexpr int Side = 64;
    Screen::SetSize({Side, Side});
    Transform* eye = Spawn(R"({"Camera": {}})")->GetTransform();
    SceneObject* model = Instantiate(Resources::Load<SceneObject>(Rookie));
    SkinnedMeshRenderer* skin = model->GetComponentInChildren<SkinnedMeshRenderer>();
    Transform* hips = model->FindDescendant("Hips")->GetTransform();

    // The full mesh glows red and the lighter one green, so that the picture tells which was drawn.
    const auto glowing = [](const Color& i_Tint) {
        Material* material = Material::Create(eShading::Glow);
        material->SetTint(i_Tint);
        return std::vector<Handle<Material>>{material};
    };
    // The loaded mesh can serve other models too, so copies take the glowing materials and the
    // share.
    Mesh* full = skin->SharedMesh()->Copy();
    Mesh* lighter = skin->SharedMesh()->Lighter()->Copy();
    full->SetOwnMaterials(glowing(Color::Red));
    lighter->SetOwnMaterials(glowing(Color::Green));
    // A share of its own, so that the distances below don't follow the shipped skins' tuning.
    full->SetLighter(lighter, 0.38f);
    // The skin's share of the view passes 0.38 between 4.8 and 7.5 m, so the cases lie on both
    // sides of it.
    skin->SetSharedMesh(full);

    // A skin that lies down keeps the mesh that it had standing, since it is as large on the screen.
    const struct
    {
        float Distance; ///< Metres from the eye.
        bool IsLying;
        bool IsLighter;
    } cases[] = {{2.5f, false, false}, {4.8f, false, false}, {4.8f, true, false},
                 {7.5f, false, true},  {7.5f, true, true},   {20.0f, false, true}};
    const Quaternion standing = hips->LocalRotation();
    for (const auto& each : cases)
    {
        eye->SetPosition({0.0f, 0.8f, -each.Distance});
        // Turned from the saved rotation each time, so that no case builds on the one before.
        hips->SetLocalRotation(each.IsLying ? standing * AngleAxis(90.0f, Right) : standing);
        const Bitmap picture = GraphicsDevice::Require()->Screenshot();
        int red = 0;
        int green = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
            {
                // The other channel has to be 0, so a pixel counts for one mesh at most.
                red += picture.At(x, y).r > 40 && picture.At(x, y).g == 0;
                green += picture.At(x, y).g > 40 && picture.At(x, y).r == 0;
            }
        // The two checks together also fail when both meshes are drawn, or neither.
        EXPECT_EQ(red > 0, !each.IsLighter) << each.Distance << (each.IsLying ? " lying" : "");
        EXPECT_EQ(green > 0, each.IsLighter) << each.Distance << (each.IsLying ? " lying" : "");
    }
}

TEST_F(LighterMeshTest, AMalformedLighterVersionIsLeftOutWithAWarning)
{
    // The pieces have to match the file's text to the letter. The full skin's node comes just
    // before its lighter one, hence the - 1 in the cases.
    const std::string ids = fmt::format(R"("ids":[{}])", LighterNode());
    const std::string lighterNode = R"({"name":"Body_Light","mesh":1,"skin":0})";
    const struct
    {
        const char* Name;
        std::string Piece;
        std::string Replacement;
        const char* Warning;
        int WarningCount = 1;
    } cases[] = {
        {"Beyond", ids, R"("ids":[4000])", "names no node"},
        {"Negative", ids, R"("ids":[-1])", "names no node"},
        {"NotAList", ids, R"("ids":"Body_Light")", "names no node"},
        {"Itself", ids, fmt::format(R"("ids":[{}])", LighterNode() - 1), "names the node itself"},
        {"NoBones", lighterNode, R"({"name":"Body_Light","mesh":1})", "aren't skins with the same bones"},
        {"NoShare", R"("MSFT_screencoverage":[)", R"("MSFT_screencoverage":[1.5,)", "no share of the view"},
        // Each names the other: neither keeps a lighter version, whichever comes first.
        {"EachOther", lighterNode,
         fmt::format(R"({{"name":"Body_Light","mesh":1,"skin":0,"extensions":{{"MSFT_lod":{{"ids":[{}]}}}},)"
                     R"("extras":{{"MSFT_screencoverage":[0.3]}}}})",
                     LighterNode() - 1),
         "a lighter version of its own", 2},
    };
    for (const auto& each : cases)
    {
        // A name for each case makes it a resource of its own and lets its messages be counted
        // apart.
        const std::string name = fmt::format("{}.glb", each.Name);
        WriteContent(name, RookieWith(each.Piece, each.Replacement));
        // Three cases share the words "names no node", so only the growth tells: the second goes
        // from 1 to 2.
        const int warned = CountLogged(each.Warning);
        const SceneObject* model = Resources::Load<SceneObject>(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_EQ(Resources::Load<Mesh>(name + "#Body")->Lighter(), nullptr) << name;
        EXPECT_EQ(CountLogged(each.Warning), warned + each.WarningCount) << name;
        EXPECT_EQ(CountLogged(name), each.WarningCount) << name;
        // Without its lighter mesh the model still has to come up and run a frame.
        Instantiate(model);
        Step();
    }
}

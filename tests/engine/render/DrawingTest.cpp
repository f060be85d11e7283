/*
 * Draws small scenes on a screen of 64 by 64 pixels and checks single pixels, draw calls and
 * allocations. The fixture's camera looks along +z from z = -10, so a smaller z is nearer, and x
 * and y in the world equal the points that ColorAt and Shows take until a test moves the camera or
 * changes its projection. Each look takes a new screenshot, so a change shows without a Step.
 * DrawCalls tells of the latest drawing only.
 */
#include "engine/core/Allocations.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/render/texture/Sprite.h"
#include "support/WorldTest.h"

namespace
{
constexpr int Side = 64;

/// A black screen that shows the square from -1 to 1 of the plane z = 0.
class DrawingTest : public WorldTest
{
protected:
    DrawingTest()
    {
        Screen::SetSize({Side, Side});
        m_Camera = Spawn(R"({"Transform": {"Position": [0, 0, -10]},
            "Camera": {"m_Projection": {"IsOrthographic": true, "OrthographicSize": 1}}})")
                       ->GetComponent<Camera>();
    }

    // The corners run clockwise as seen from -z, which makes that side the front. At the origin
    // and unscaled it fills the view.
    static Mesh* MakeSquare()
    {
        Mesh* mesh = Mesh::Create("Square");
        mesh->SetVertices(std::array<Vector3, 4>{{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}});
        mesh->SetUVs(std::array<Vector2, 4>{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}});
        mesh->SetTriangles(std::array{0, 1, 2, 0, 2, 3});
        mesh->RecalculateNormals();
        return mesh;
    }

    MeshRenderer* AddSquare(const Color& i_Color, const Vector3& i_Position = Zero,
                            eShading i_Shading = eShading::Baked, eBlend i_Blend = eBlend::Opaque)
    {
        auto* renderer = Make<MeshRenderer>();
        renderer->GetTransform()->SetPosition(i_Position);
        renderer->SetSharedMesh(MakeSquare());
        renderer->SetSharedMaterial(Material::Create(i_Shading, i_Blend));
        renderer->SharedMaterial()->SetTint(i_Color);
        return renderer;
    }

    static GraphicsDevice& Device() { return *GraphicsDevice::Require(); }

    /// At a point of the screen, each axis from -1 to 1.
    static Vector3 ColorAt(const Vector2& i_Point = Vector2(0.0f))
    {
        // A point of 0 gives 31.5, cut to pixel 31, and 1 gives 63, the last one. Row 0 is at the
        // bottom.
        const Vector2Int pixel((i_Point * 0.5f + 0.5f) * static_cast<float>(Side - 1));
        return Vector3(Device().Screenshot().At(pixel.x, pixel.y)) / 255.0f;
    }

    static testing::AssertionResult Shows(const Color& i_Expected, const Vector2& i_Point = Vector2(0.0f))
    {
        const Vector3 seen = ColorAt(i_Point);
        return testing::AssertionResult(Distance(seen, i_Expected.Rgb()) < 0.03f)
               << "it shows " << ToHex({seen.r, seen.g, seen.b});
    }

    Handle<Camera> m_Camera;
};
}

TEST_F(DrawingTest, NearHidesFarAndBlendedThingsLayerFromTheBack)
{
    // The squares are added front to back, so the right order has to come from depth. Half green
    // over red gives (0.5, 0.5, 0), and half blue over that (0.25, 0.25, 0.5); the opaque red
    // hides both white squares.
    AddSquare(Color::Blue.WithAlpha(0.5f), {0, 0, -2}, eShading::Baked, eBlend::Alpha);
    AddSquare(Color::Green.WithAlpha(0.5f), {0, 0, -1}, eShading::Baked, eBlend::Alpha);
    AddSquare(Color::Red);
    AddSquare(Color::White, {0, 0, 1});
    AddSquare(Color::White, {0, 0, 2}, eShading::Glow, eBlend::Additive);
    EXPECT_TRUE(Shows({0.25f, 0.25f, 0.5f}));
}

TEST_F(DrawingTest, BackFacesAreHiddenButAMirroredObjectIsNot)
{
    Transform* square = AddSquare(Color::Red)->GetTransform();
    // A negative scale turns the winding round, so the culled side has to switch with it.
    square->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Shows(Color::Red));
    square->Rotate(Up, 180.0f);
    EXPECT_TRUE(Shows(Color::Black));
}

TEST_F(DrawingTest, ToonHasALitAndAShadedToneAndFlashesForOneRendererOnly)
{
    // The two squares meet at x = 0 and share one material, so only what is set on a renderer can
    // tell them apart.
    MeshRenderer* flashing = AddSquare(Color::Gray, Left, eShading::Toon);
    AddSquare(Color::Gray, Right, eShading::Toon)->SetSharedMaterial(flashing->SharedMaterial());
    Transform* sun = Spawn(R"({"Light": {}})")->GetTransform();
    const Vector3 lit = ColorAt({0.5f, 0.0f});
    EXPECT_NEAR(lit.r, 0.5f, 0.05f);
    sun->Rotate(Up, 120.0f);
    const Vector3 shaded = ColorAt({0.5f, 0.0f});
    EXPECT_LT(shaded.r, lit.r * 0.75f);
    // Gray has equal channels, so more blue than red means that the shade has a tint of its own.
    EXPECT_GT(shaded.b, shaded.r);

    flashing->Properties().SetFloat(ShaderProperty::Flash, 1.0f);
    EXPECT_TRUE(Shows(Color::White, {-0.5f, 0.0f}));
    EXPECT_EQ(ColorAt({0.5f, 0.0f}), shaded);
}

TEST_F(DrawingTest, FogThickensWithDistanceAndSparesWhatGlows)
{
    m_Camera->SetProjection({.FieldOfView = 10.0f});
    AddSquare(Color::Red, Left);
    AddSquare(Color::Red, Right, eShading::Glow);
    // The squares are 10 away: (10 - 5) / (25 - 5) = 0.25 of the fog's blue, and 0.75 of the red
    // stays.
    Graphics::Fog() = {.IsEnabled = true, .Tint = Color::Blue, .Start = 5.0f, .End = 25.0f};
    EXPECT_TRUE(Shows({0.75f, 0.0f, 0.25f}, {-0.5f, 0.0f}));
    EXPECT_TRUE(Shows(Color::Red, {0.5f, 0.0f}));
}

TEST_F(DrawingTest, TheSkyRunsFromItsBottomColourThroughTheHorizonToItsTop)
{
    m_Camera->SetOrthographic(false);
    // So narrow a view sees nearly one direction, hence one colour of the sky.
    m_Camera->SetFieldOfView(2.0f);
    Spawn(R"({"SkyAndFog": {"m_Sky": {"$type": "Material", "m_Colors":
        {"_SkyColor1": [0, 0, 255, 0], "_SkyColor2": [0, 255, 0], "_SkyColor3": [255, 0, 0]}}}})");
    // A pitch of -90 looks straight up and 90 straight down. The top colour shows in full in spite
    // of its alpha of 0.
    for (const auto& [pitch, color] : {std::pair{-90.0f, Color::Blue}, {0.0f, Color::Green}, {90.0f, Color::Red}})
    {
        m_Camera->GetTransform()->SetEulerAngles({pitch, 30.0f, 0.0f});
        EXPECT_TRUE(Shows(color)) << pitch;
    }
}

TEST_F(DrawingTest, CamerasDrawTheirOwnLayersInOrderOfDepth)
{
    Spawn(R"({"Transform": {"Position": [0, 0, -10]}, "Camera": {"m_Depth": 1, "m_Background": "Keep",
        "m_CullingMask": ["UI"], "m_Projection": {"IsOrthographic": true, "OrthographicSize": 1}}})");
    m_Camera->SetCullingMask(LayerMask::Of({"Default"}));
    AddSquare(Color::Red);
    // It lies behind the red square yet has to show: the second camera draws later and must not be
    // held back by the depth that the first one left.
    AddSquare(Color::Green, {1, 0, 5})->GetSceneObject()->SetLayer(Layers::FromName("UI"));
    AddSquare(Color::Blue, {0, 0, -5})->GetSceneObject()->SetLayer(Layers::FromName("Invisible"));
    EXPECT_TRUE(Shows(Color::Red, {-0.5f, 0.0f}));
    EXPECT_TRUE(Shows(Color::Green, {0.5f, 0.0f}));
    EXPECT_EQ(Camera::Main(), m_Camera);
}

TEST_F(DrawingTest, ARenderTextureShowsItsCameraUprightThenWhatIsWrittenThenNothing)
{
    RenderTexture* texture = RenderTexture::Create(16, 16);
    AddSquare(Color::White)->Properties().SetTexture(ShaderProperty::MainTexture, texture);
    Camera* filming = Instantiate(m_Camera, Vector3(50, 0, -10), Identity);
    filming->SetTargetTexture(texture);
    filming->SetBackgroundColor(Color::Blue);
    // Its lower edge is at y = 0, so red fills the upper half of the texture and a flipped picture
    // would swap the colours.
    AddSquare(Color::Red, {50, 1, 0});
    EXPECT_TRUE(Shows(Color::Red, {0.0f, 0.5f}));
    EXPECT_TRUE(Shows(Color::Blue, {0.0f, -0.5f}));

    // Else it would draw over what is written next.
    filming->SetEnabled(false);
    // The bitmap reaches past the texture on both sides. What falls inside is x from 0 to 15 and y
    // from 0 to 7, so the lower half turns green and the upper one stays red.
    texture->Write(-4, -8, Bitmap(32, 16, Color::Green.Bytes()));
    EXPECT_TRUE(Shows(Color::Green, {0.0f, -0.5f}));
    EXPECT_TRUE(Shows(Color::Red, {0.0f, 0.5f}));
    texture->Release();
    EXPECT_TRUE(Shows(Color::Black, {0.0f, 0.5f}));
}

TEST_F(DrawingTest, ScreenPointsAgreeWithWhatIsDrawnAndConvertBack)
{
    m_Camera->GetTransform()->SetPose({1, 3, -6}, FromEuler(20, -10, 5));
    const Vector3 point(0.6f, 1.2f, 0.5f);
    AddSquare(Color::Red, point)->GetTransform()->SetLocalScale(One * 0.15f);
    for (const bool isOrthographic : {true, false})
    {
        m_Camera->SetProjection({.IsOrthographic = isOrthographic, .FieldOfView = 30.0f, .OrthographicSize = 2.0f});
        const Vector3 onScreen = m_Camera->WorldToScreenPoint(point);
        EXPECT_TRUE(Shows(Color::Red, Vector2(onScreen) / (Side * 0.5f) - 1.0f));
        // The z of onScreen goes along as the depth, without which a pixel stands for a whole line
        // of points.
        EXPECT_LT(Distance(m_Camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
    }
}

TEST_F(DrawingTest, AnImmediateDrawKeepsItsPropertiesAndLastsOneFrame)
{
    const Color halfRed = Color::Red.WithAlpha(0.5f);
    PropertyBlock block;
    block.SetColor(ShaderProperty::Tint, halfRed);
    Graphics::DrawMesh({Material::Create(eShading::Glow, eBlend::Alpha), &block}, MakeSquare());
    // The draw has to keep the values from the time of the call, or the square would show green.
    block.SetColor(ShaderProperty::Tint, Color::Green);
    EXPECT_TRUE(Shows(halfRed * 0.5f));
    Step();
    EXPECT_TRUE(Shows(Color::Black));

    DebugDraw::SetColor(Color::Green);
    // The edges include the diagonal from (-1, -1) to (1, 1), which passes through (0.5, 0.5) but
    // not (-0.5, 0.5).
    DebugDraw::WireMesh(MakeSquare(), Zero);
    // This height is 7.52 of 64 rows up, about the middle of row 7, which is also the row that
    // ColorAt reads: 0.1175 * 63 = 7.4.
    DebugDraw::Line({-1.0f, -0.765f, 0.0f}, {1.0f, -0.765f, 0.0f});
    EXPECT_GT(ColorAt({0.5f, 0.5f}).g, 0.5f);
    EXPECT_GT(ColorAt({0.5f, -0.765f}).g, 0.5f);
    EXPECT_TRUE(Shows(Color::Black, {-0.5f, 0.5f}));
}

TEST_F(DrawingTest, AMeshInPartsDrawsOnlyThePartsInViewAndNeighboursAsOneCall)
{
    // Four small squares, one to a submesh: left and right of the middle, far off to the side, and below.
    MeshData parts;
    for (const Vector3& place :
         {Vector3(-0.5f, 0.5f, 0), Vector3(0.5f, 0.5f, 0), Vector3(30, 0, 0), Vector3(0, -0.5f, 0)})
    {
        // Indices count over the whole mesh's vertices, so each part starts from the number of
        // those before it.
        const auto first = static_cast<uint32_t>(parts.Positions.size());
        for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)})
            parts.Positions.push_back(place + Vector3(corner * 0.2f, 0.0f));
        // Start and length of the part's indices; the start is right only before they are
        // appended.
        parts.Submeshes.push_back({static_cast<uint32_t>(parts.Indices.size()), 6});
        parts.Indices.insert(parts.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto* renderer = Make<MeshRenderer>();
    renderer->SetSharedMesh(Mesh::Create("Parts", parts));
    Material* white = Material::Create(eShading::Baked, eBlend::Opaque);
    renderer->SetSharedMaterials({white, white, white, white});

    EXPECT_TRUE(Shows(Color::White, {-0.5f, 0.5f}));
    EXPECT_TRUE(Shows(Color::White, {0.5f, 0.5f}));
    EXPECT_TRUE(Shows(Color::White, {0.0f, -0.5f}));
    EXPECT_TRUE(Shows(Color::Black));
    // The first two follow each other; the one out of view parts them from the last.
    EXPECT_EQ(Device().DrawCalls(), 2);

    renderer->GetTransform()->SetPosition({-30, 0, 0});
    Device().DrawOffscreen();
    EXPECT_EQ(Device().DrawCalls(), 1);
    EXPECT_TRUE(Shows(Color::White));
}

TEST_F(DrawingTest, ASkinIsDrawnAndCulledWhereItsBonesAre)
{
    const SceneObject* model =
        Spawn(R"({"Template": "models/skins/Rookie.glb", "Transform": {"Position": [30, 0, 0]}})");
    Device().DrawOffscreen();
    EXPECT_EQ(Device().DrawCalls(), 0);
    // Only the bones come into view. The model itself stays at x = 30, so culling by its own place
    // would hide the skin.
    model->FindDescendant("Hips")->GetTransform()->SetPosition(Zero);
    EXPECT_FALSE(Shows(Color::Black, {0.12f, 0.2f}));
}

TEST_F(DrawingTest, EachBoneOfASkinTakesOnlyItsOwnPartAlong)
{
    const SceneObject* model = Spawn(R"({"Template": "models/skins/Rookie.glb"})");
    EXPECT_TRUE(Shows(Color::Black, {0.7f, 0.5f}));
    model->FindDescendant("Head")->GetTransform()->SetPosition({0.7f, 0.5f, 0.0f});
    EXPECT_FALSE(Shows(Color::Black, {0.7f, 0.5f}));
    EXPECT_FALSE(Shows(Color::Black, {0.12f, 0.2f}));
    // Nothing may be stretched between the head and the body.
    EXPECT_TRUE(Shows(Color::Black, {0.35f, 0.5f}));
}

TEST_F(DrawingTest, LinesSpritesAndShadowsLieWhereTheyArePut)
{
    // Looks straight down, so up on the screen is +z in the world.
    m_Camera->GetTransform()->SetPose(Up * 10.0f, FromEuler(90, 0, 0));
    m_Camera->SetBackgroundColor(Color::White);
    WriteContent("Plain.png.meta", "{}");
    ASSERT_TRUE(Bitmap(2, 2, Pixel(255)).SavePng(Resources::FullPath("Plain.png")));
    // Read in world space, the line would lie at x = 0, and a sprite that didn't face the camera
    // would be seen edge-on from above.
    Spawn(R"({"Children": [
        {"Transform": {"Position": [0.5, 0, 0]},
         "LineRenderer": {"m_Positions": [[0, 0, -1], [0, 0, 0]], "m_UseWorldSpace": false, "m_Color": "#FF0000"}},
        {"Transform": {"Position": [0.5, 0, 0.5]},
         "SpriteRenderer": {"m_Sprite": "Plain.png", "m_Size": 0.4, "m_FacesCamera": true, "m_Color": "#00FF00"}},
        {"Transform": {"Position": [-0.5, 1, 0.5]}, "ContactShadow": {"m_Radius": 0.4}}]})");
    EXPECT_TRUE(Shows(Color::Red, {0.5f, -0.5f}));
    EXPECT_TRUE(Shows(Color::Green, {0.5f, 0.5f}));
    EXPECT_LT(ColorAt({-0.5f, 0.5f}).g, 0.7f);
    EXPECT_TRUE(Shows(Color::White, {-0.5f, -0.5f}));
}

TEST_F(DrawingTest, ACrowdSharesDrawCallsAndAQuietFrameAllocatesNothing)
{
    for (int i = 0; i < 6; ++i)
        Spawn(R"({"Template": "models/skins/Ninja.glb", "Overrides": {"Hips": {"ContactShadow": {}}},
            "ParticleSystem": {"m_Sprite": "effects/Spark.png", "m_Settings": {"IsLooping": true, "Rate": 20}}})");
    const auto runFrames = [this](int i_Count) {
        for (int frame = 0; frame < i_Count; ++frame, Step(10))
            Device().DrawOffscreen();
    };
    // Whatever is allocated once, on the first frames, is over before the count begins.
    runFrames(15);
    const uint64_t before = AllocationCount();
    runFrames(5);
    EXPECT_EQ(AllocationCount(), before);
    // One call for each of the six skins, one for all the shadows together and one for all the
    // particles.
    EXPECT_EQ(Device().DrawCalls(), 6 + 1 + 1);
}

/*
 * Renders small previews of a model and checks them by their pixels, their saved files and the
 * objects they leave behind. Most tests set up the fixture's generator, render, and compare with
 * an earlier picture from the same generator, so the order of renders matters. The last test goes
 * through the component instead, which renders as frames pass.
 */
#include "devtools/preview/PreviewGeneratorComponent.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace
{
class PreviewTest : public WorldTest
{
protected:
    static constexpr int Side = 48;

    PreviewTest()
    {
        m_Generator.ObjectToRender = Resources::Load<SceneObject>("models/skins/Rookie.glb");
        m_Generator.RenderWidth = m_Generator.RenderHeight = Side;
    }

    Bitmap Render()
    {
        m_Generator.RenderPreviewTexture();
        return m_Generator.PreviewTexture()->Pixels();
    }

    static auto Covered(const Bitmap& i_Picture)
    {
        // Counts fully opaque pixels only, so a transparent background and soft edges do not add
        // to the model's size.
        return std::ranges::count_if(i_Picture.Pixels(), [](const Pixel& i_Pixel) { return i_Pixel.a == 255; });
    }

    PreviewGenerator m_Generator;
};
}

TEST_F(PreviewTest, TheBackgroundShowsRoundTheModel)
{
    const Pixel body = Render().At(Side / 2, Side / 2);
    EXPECT_EQ(body.a, 255);
    EXPECT_EQ(Render().At(0, 0).a, 0);

    const Handle<Texture> glass = Texture::Create(Bitmap(2, 2, {0, 255, 0, 100}));
    // The corner shows the background and the middle the model. With the flag false the texture's
    // alpha of 100 becomes 255, and a missing texture gives opaque black.
    const std::pair<BackgroundColorOrTextureInfo, Pixel> cases[] = {
        {{BackgroundTextureTypes::Color, Color(1.0f, 0.0f, 0.0f), glass}, {255, 0, 0, 255}},
        {{BackgroundTextureTypes::Texture, Color::White, glass, true}, {0, 255, 0, 100}},
        {{BackgroundTextureTypes::Texture, Color::White, glass, false}, {0, 255, 0, 255}},
        {{BackgroundTextureTypes::Texture, Color::White, nullptr, false}, {0, 0, 0, 255}},
    };
    for (const auto& [background, corner] : cases)
    {
        m_Generator.BackgroundColorOrTextureInfo = background;
        const Bitmap picture = Render();
        EXPECT_EQ(picture.At(0, 0), corner);
        EXPECT_EQ(picture.At(Side / 2, Side / 2), body);
    }
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(PreviewTest, AModelWhoseAnimatorHasNoControllerIsPosed)
{
    m_Generator.ObjectToRender = Spawn(R"({"Template": "models/skins/Rookie.glb", "Animator": {}})");
    // Taken before the clip is set, as the picture to differ from. Posing must not leave a
    // controller on the animator.
    const Bitmap atRest = Render();
    m_Generator.AnimationClipInfo = {0.3f, Resources::Load<AnimationClip>("clips/Roll.clip.glb")};
    EXPECT_NE(Covered(Render()), Covered(atRest));
    EXPECT_FALSE(m_Generator.ObjectToRender->GetComponent<Animator>()->Controller());
}

TEST_F(PreviewTest, ACameraBringsItsOutlineAndOneWithoutALensIsReplaced)
{
    const auto plain = Covered(Render());
    m_Generator.PreviewCamera = Spawn(R"({"Camera": {}, "OutlineEffect": {"m_Width": 2}})");
    EXPECT_GT(Covered(Render()), plain + Side);

    // This object has no camera, so the picture must equal the plain one, without the outline that
    // the previous camera brought.
    m_Generator.PreviewCamera = Spawn(R"({"Name": "Box"})");
    EXPECT_EQ(Covered(Render()), plain);
    EXPECT_EQ(CountLogged("No camera component for Box(Clone)."), 1);
}

TEST_F(PreviewTest, SavingTellsWhetherAFileWasWritten)
{
    Render();
    // An empty path falls back to a default name but still reports that nothing was written. A
    // folder cannot be written as a file either.
    EXPECT_FALSE(m_Generator.SavePNG(""));
    EXPECT_EQ(m_Generator.LastPNGPathName(), "default.png");
    EXPECT_FALSE(m_Generator.SavePNG(TempFolder()));
    EXPECT_TRUE(m_Generator.SavePNG(TempFolder() + "/a.png"));
}

TEST_F(PreviewTest, TheSpriteIsRenderedOnceForEachObjectAndOldPicturesAreFreed)
{
    const SceneObject* easel = Spawn(R"({"SpriteRenderer": {}, "SpriteRenderTexture": {},
        "PreviewGeneratorComponent": {"PreviewGenerator": {"ObjectToRender": "models/weapons/Bat.glb"}}})");
    Step(2);
    const Handle<Sprite> bat = easel->GetComponent<SpriteRenderer>()->GetSprite();
    ASSERT_TRUE(bat);
    const size_t textures = Resources::Loaded<Texture>().size();

    easel->GetComponent<PreviewGeneratorComponent>()->PreviewGenerator->ObjectToRender = m_Generator.ObjectToRender;
    Step();
    const Handle<Sprite> fighter = easel->GetComponent<SpriteRenderer>()->GetSprite();
    // The object stays the same during these steps, so the sprite must live on. An equal texture
    // count shows that the new picture took the old one's place.
    Step(3);
    EXPECT_FALSE(bat);
    EXPECT_TRUE(fighter);
    EXPECT_EQ(Resources::Loaded<Texture>().size(), textures);
}

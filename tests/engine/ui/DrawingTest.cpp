/*
 * Draws small canvases and looks at the pixels and at the number of draw calls. Each test spawns
 * its interface from JSON, sets the screen size or sprite it needs, and reads a Screenshot() back,
 * while DrawOffscreen() serves where only the draw calls or allocations matter. IsNear() and
 * CountNear() allow a small distance in colour, so blending and rounding don't decide a result.
 */
#include "engine/core/Allocations.h"
#include "engine/core/Files.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "engine/video/VideoEncoder.h"

namespace
{
class UiDrawing : public UiTest
{
protected:
    static GraphicsDevice& Device() { return *GraphicsDevice::Require(); }

    static bool IsNear(const Pixel& i_Pixel, const Vector3& i_Rgb) { return Distance(Vector3(i_Pixel), i_Rgb) < 6.0f; }

    static int CountNear(const Bitmap& i_Picture, const Vector3& i_Rgb)
    {
        return int(
            std::ranges::count_if(i_Picture.Pixels(), [&](const Pixel& i_Each) { return IsNear(i_Each, i_Rgb); }));
    }
};
}

TEST_F(UiDrawing, FillsClipsAndGroupsColourTheRightPixels)
{
    // The quarters are the top left, top right, bottom left and bottom right; w is white, h half, r red and . black.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"Image": {"FillAmount": 0.5}})", "w.w."},
        {R"({"Image": {"FillAmount": 0.5, "Fill": "TopToBottom"}})", "ww.."},
        {R"({"Image": {"FillAmount": 0.25, "Fill": "Clockwise"}})", ".w.."},
        {R"({"Image": {"FillAmount": 0.7, "Fill": "Anticlockwise"}})", "w.ww"},
        {R"({"CanvasGroup": {"Alpha": 0.5}, "Children": [{"Image": {}}]})", "hhhh"},
        {R"({"Image": {"Color": "#FF0000"}, "Children": [{"Image": {"Color": "#00DA00", "Desaturation": 1, "FillAmount": 0.5}}]})",
         "hrhr"},
        {R"({"RectTransform": {"Anchor": [0.5, 0, 1, 0.5]}, "RectClip": {}, "Children": [{"RectTransform": {"Size": 900}, "Image": {}}]})",
         "...w"},
        {R"({"Name": "Goal", "RectTransform": {"Anchor": [0, 0.5, 0.5, 1]}}, {"HighlightMask": {"Target": "Goal", "Color": "White"}})",
         ".www"},
    };
    Screen::SetSize({200, 200});
    // Each case lies on a black image that fills the screen, and one pixel is read from the middle
    // of each quarter. Anticlockwise 0.7 starts at the top, fills both left quarters by 0.5 and
    // passes the middle of the bottom right one at 0.625. The desaturated #00DA00 comes out as
    // grey 128, since green's 218 counts for about 0.587 of brightness.
    for (const auto& [json, want] : cases)
    {
        SceneObject* canvas = SpawnCanvas(fmt::format(R"({{"Image": {{"Color": "#000000"}}}}, {})", json));
        const Bitmap picture = Device().Screenshot();
        std::string seen;
        for (const Vector2Int& at : {Vector2Int(50, 150), {150, 150}, {50, 50}, {150, 50}})
        {
            const Pixel pixel = picture.At(at.x, at.y);
            seen += IsNear(pixel, Vector3(255))   ? 'w'
                    : IsNear(pixel, Vector3(128)) ? 'h'
                    : IsNear(pixel, {255, 0, 0})  ? 'r'
                    : IsNear(pixel, Zero)         ? '.'
                                                  : '?';
        }
        EXPECT_EQ(seen, want) << json;
        // Gone at once rather than at the end of a frame, since no frame is stepped before the
        // next canvas is drawn.
        DestroyNow(canvas);
    }
}

TEST_F(UiDrawing, ANineSlicesBorderKeepsItsWidth)
{
    Screen::SetSize({100, 100});
    // A red frame 3 wide around white. The border of 4 holds the whole frame, so it stays 3 wide
    // on the 100 pixel screen and leaves 94 * 94 white. Stretched as a plain image it would be 25
    // wide and leave 50 * 50.
    Bitmap pixels(12, 12, Pixel(255, 0, 0, 255));
    pixels.Paste(Bitmap(6, 6, Pixel(255)), 3, 3);
    const Handle<Sprite> sprite = Sprite::Create(pixels);
    sprite->SetBorder(Vector4(4));
    SpawnCanvas(R"({"Name": "It", "Image": {}})");
    Get<Image>("It").SetSprite(sprite);
    EXPECT_EQ(CountNear(Device().Screenshot(), Vector3(255)), 94 * 94);
}

TEST_F(UiDrawing, HugeTextHasASharpEdgeAndAnOutline)
{
    SpawnCanvas(R"({"Image": {"Color": "#000000"},
        "Text": {"Text": "<color=#00FF00>I</color>", "Size": 800, "Outline": 0.05, "Shadow": 0, "OutlineColor": "#FF0000"}})");
    const Bitmap picture = Device().Screenshot();
    Bitmap row(1000, 1);
    // Shifted down by 500, only row 500 of the picture lands in the bitmap, which is one pixel
    // high.
    row.Paste(picture, 0, -500);
    // An outline of 0.05 at size 800 is 40 pixels on either side of the letter. The last check
    // leaves at most 8 blended pixels for the four edges that the row crosses.
    EXPECT_NEAR(CountNear(row, {255, 0, 0}), 2 * 40, 10);
    EXPECT_GT(CountNear(row, {0, 255, 0}), 100);
    EXPECT_GE(CountNear(row, {255, 0, 0}) + CountNear(row, {0, 255, 0}) + CountNear(row, Zero), 1000 - 8);
}

TEST_F(UiDrawing, TwoHundredImagesAndTextsAreOneDrawAndAllocateNothing)
{
    const std::vector<std::string> icons = Resources::List("ui/icons");
    // The empty first child lets every later one begin with a comma. The icon list must not be
    // empty, as the index is taken modulo its size.
    std::string tiles = "{}";
    for (size_t i = 0; i < 100; ++i)
        tiles += fmt::format(R"(, {{"Image": "{}", "Text": "Item {}"}})", icons[i % icons.size()], i);
    SpawnCanvas(fmt::format(R"({{"GridLayout": {{"CellSize": 90}}, "Children": [{}]}})", tiles));
    Device().DrawOffscreen();
    EXPECT_EQ(Device().DrawCalls(), 1);

    const uint64_t before = AllocationCount();
    Step();
    Device().DrawOffscreen();
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(UiDrawing, SpritesThatOverflowTheAtlasStillShowAndOldOnesAreDropped)
{
    SpawnCanvas(R"({"Name": "It", "Image": {}, "Text": "."})");
    for (int shade = 0; shade < 250; shade += 50)
    {
        // Five sprites of 1020 * 1020 in turn, more than the atlas holds. Each must show in its
        // first frame, and after one more frame everything must be back in a single draw.
        Get<Image>("It").SetSprite(Sprite::Create(Bitmap(1020, 1020, Pixel(shade, 0, 0, 255))));
        Step();
        EXPECT_TRUE(IsNear(Device().Screenshot(eSmoothing::OnRealGpu).At(20, 20), {shade, 0, 0}));
        Step();
        Device().DrawOffscreen();
        EXPECT_EQ(Device().DrawCalls(), 1);
    }
}

TEST_F(UiDrawing, ImagesAndTextStillShowOnceTheGlContextHasGone)
{
    SpawnCanvas(R"({"Name": "It", "Image": {}, "Text": "."})");
    Get<Image>("It").SetSprite(Sprite::Create(Bitmap(64, 64, Pixel(0, 200, 0, 255))));
    Step();
    EXPECT_TRUE(IsNear(Device().Screenshot(eSmoothing::OnRealGpu).At(20, 20), {0, 200, 0}));

    // Nothing is set again after this, so the same green pixel shows that the sprite's texture was
    // made anew from what the engine kept.
    GlObject::AbandonAll();
    Step();
    EXPECT_TRUE(IsNear(Device().Screenshot(eSmoothing::OnRealGpu).At(20, 20), {0, 200, 0}));
}

TEST_F(UiDrawing, TheGalleryHoldsAtEveryShapeOfScreen)
{
    const std::string video = TempFolder() + "/green.ogv";
    VideoEncoder::Open(video, 32, 32, 30)->AddFrame(Bitmap(32, 32, Pixel(0, 200, 0, 255)));
    // The one green frame goes into the content folder before the gallery is spawned, and is
    // looked for in the middle of "Picture" below.
    WriteContent("videos/Gallery.ogv", *Files::Read(video));
    Spawn(*Files::Read(Files::DefaultContentFolder() + "/../tests/engine/ui/Gallery.json"));
    for (const Vector2Int& size : {Vector2Int(540, 960), {360, 840}, {768, 1024}, {1080, 2400}})
    {
        Screen::SetSize(size);
        Step();
        const Bitmap picture = Device().Screenshot();
        const Vector2Int onButton(OnScreen("Play").PointAt({0.1f, 0.4f}));
        EXPECT_LT(Distance(Vector3(picture.At(onButton.x, onButton.y)), Vector3(255, 194, 31)), 40.0f);
        const Vector2Int onVideo(OnScreen("Picture").Center());
        EXPECT_TRUE(IsNear(picture.At(onVideo.x, onVideo.y), {0, 200, 0}));
        // The stage behind the gallery is drawn in parts, as much of it as the view takes.
        EXPECT_LE(Device().DrawCalls(), 24);
    }
}

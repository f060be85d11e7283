/*
 * Checks the limits on a picture's size and the refusal of PNG files whose chunks claim more than
 * they hold. The helpers save a small real picture and alter its bytes, so that a tiny file can
 * claim a huge size. Each refused file must give null and one error that starts with its name.
 */
#include "engine/core/Files.h"
#include "engine/render/texture/Sprite.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace
{
class PictureTest : public WorldTest
{
protected:
    std::string PngBytes(int i_Width, int i_Height)
    {
        const std::string path = TempFolder() + "/picture.png";
        EXPECT_TRUE(Bitmap(i_Width, i_Height, Pixel(200)).SavePng(path));
        return *Files::Read(path);
    }

    /// A small picture whose header claims another size.
    std::string Claiming(int i_Width, int i_Height)
    {
        std::string bytes = PngBytes(2, 2);
        // Width and height stand at bytes 16 and 20 of a PNG, highest byte first: 4001 is written
        // as 0, 0, 15, 161.
        for (const auto& [at, value] : {std::pair{16, i_Width}, std::pair{20, i_Height}})
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
        return bytes;
    }

    /// A small picture whose last data chunk claims 1.5 GB, and is cut after as many of its own bytes.
    std::string Overclaiming(size_t i_Kept)
    {
        std::string bytes = PngBytes(2, 2);
        // Takes off the closing chunk, 12 bytes long, so the new one follows the real data.
        bytes.resize(bytes.size() - 12);
        // The explicit count is needed because the text holds zero bytes, at the first of which a
        // plain conversion would stop.
        return bytes + std::string("\x5d\0\0\0IDAT\xae\x42\x60\x82", i_Kept);
    }
};
}

TEST_F(PictureTest, APictureTooLargeToDrawIsRefusedWithItsSizeBeforeItIsUnpacked)
{
    const struct
    {
        const char* Name;
        std::string Bytes;
        const char* Says;
    } cases[] = {
        {"Wide.png", PngBytes(4097, 1), "4097x1 pixels"},
        {"Huge.png", Claiming(8192, 8192), "8192x8192 pixels"},
        {"Crowded.png", Claiming(4001, 4000), "4001x4000 pixels"},
        {"Hollow.png", Claiming(4000, 4000), "can't hold 4000x4000 pixels"},
        {"Endless.png", Claiming(65535, 65535), "65535x65535 pixels"},
        {"Overclaiming.png", Overclaiming(12), "runs past the end of the file"},
        {"Cut.png", Overclaiming(8), "runs past the end of the file"},
    };
    for (const auto& each : cases)
    {
        WriteContent(each.Name, each.Bytes);
        EXPECT_EQ(Resources::Load<Sprite>(each.Name), nullptr) << each.Name;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                      testing::AllOf(testing::StartsWith(each.Name), testing::HasSubstr(each.Says))));
    }
}

TEST_F(PictureTest, APictureAtTheLargestSideLoads)
{
    WriteContent("Strip.png", PngBytes(4096, 2));
    const Sprite* strip = Resources::Load<Sprite>("Strip.png");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Width(), 4096);
}

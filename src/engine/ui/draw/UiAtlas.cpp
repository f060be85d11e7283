/*
 * Gives sprites, glyphs and a plain white patch a place on shared pages and remembers it by key. A
 * look-up tries the known regions first; otherwise the pixels are prepared, framed and written to
 * the first page with room. BeginFrame may forget all regions at once, so a region holds only
 * until the next call and must be looked up again each frame.
 */
#include "engine/ui/draw/UiAtlas.h"

#include "engine/render/texture/Texture.h"
#include "engine/ui/text/FontFace.h"

#include <span>

namespace
{
constexpr int LargestPacked = UiAtlas::PageSize / 2;
constexpr int MostHalvings = 3;
constexpr float MostTexelsPerPixel = 2.05f; ///< Bilinear filtering misses no texel up to two.

constexpr uint64_t WhiteKey = 0;
// The top bit keeps glyph keys apart from those of sprites.
constexpr uint64_t GlyphKeys = uint64_t(1) << 63;

/// Reads past the edges as the edges themselves.
const Pixel& ClampedAt(const Bitmap& i_Pixels, int i_X, int i_Y)
{
    return i_Pixels.At(std::clamp(i_X, 0, i_Pixels.Width() - 1), std::clamp(i_Y, 0, i_Pixels.Height() - 1));
}

Bitmap Halved(const Bitmap& i_Pixels)
{
    Bitmap half((i_Pixels.Width() + 1) / 2, (i_Pixels.Height() + 1) / 2);
    for (int y = 0; y < half.Height(); ++y)
    {
        for (int x = 0; x < half.Width(); ++x)
        {
            // Weighted by alpha, and by a little more so that clear pixels keep the colour that was bled into them.
            glm::ivec4 sum(0);
            for (int i = 0; i < 4; ++i)
            {
                const glm::ivec4 pixel = ClampedAt(i_Pixels, 2 * x + i % 2, 2 * y + i / 2);
                // One opaque pixel and three clear ones weigh 256 + 3 = 259, so the colour is
                // almost wholly the opaque one's and the alpha is 259 / 4 - 1 = 63. The added one
                // also keeps the divisor above zero when all four are clear.
                sum += glm::ivec4(glm::ivec3(pixel), 1) * (pixel.a + 1);
            }
            half.At(x, y) = Pixel(glm::ivec3(sum) / sum.a, sum.a / 4 - 1);
        }
    }
    return half;
}

/// With its edges repeated once, so that filtering never reaches a neighbour on the page.
Bitmap Framed(const Bitmap& i_Pixels)
{
    Bitmap framed(i_Pixels.Width() + 2, i_Pixels.Height() + 2);
    for (int y = 0; y < framed.Height(); ++y)
    {
        for (int x = 0; x < framed.Width(); ++x)
            framed.At(x, y) = ClampedAt(i_Pixels, x - 1, y - 1);
    }
    return framed;
}
}

void UiAtlas::BeginFrame()
{
    // The frame since a fresh start has put back just what it drew, so its page count is what the
    // screen needs. Without this, a screen that needs three pages would start afresh every frame.
    if (std::exchange(m_IsFresh, false))
        m_PagesNeeded = std::max<size_t>(m_PagesInUse, 1);
    // The pages keep their pixels only on the GPU, so a page in use that lost its GL context must be filled again.
    const auto inUse = std::span(m_Pages).first(m_PagesInUse);
    const bool isLost = std::ranges::any_of(inUse, [](const Page& i_Page) { return i_Page.Picture->IsLost(); });
    if (m_PagesInUse <= m_PagesNeeded && !isLost)
        return;
    m_Regions.clear();
    for (Page& page : m_Pages)
        page.Packer.Clear();
    m_PagesInUse = 0;
    m_IsFresh = true;
}

AtlasRegion UiAtlas::Find(Texture& i_Sprite, float i_TexelsPerPixel)
{
    int halvings = 0;
    // At 5 texels per pixel the limits 2.05 and 4.1 are passed but 8.2 is not: two halvings leave
    // 1.25.
    while (halvings < MostHalvings && i_TexelsPerPixel > MostTexelsPerPixel * float(1 << halvings))
        ++halvings;
    // A sprite too large even when reduced is drawn from its own texture, with the whole of it as
    // the region.
    if (i_Sprite.Pixels().IsEmpty() || std::max(i_Sprite.Width(), i_Sprite.Height()) >> halvings > LargestPacked)
        return {&i_Sprite};

    const uint64_t key = uint64_t(i_Sprite.InstanceId()) << 8 | halvings;
    if (const AtlasRegion* region = known(key))
        return *region;
    Bitmap pixels = i_Sprite.Pixels();
    for (int i = 0; i < halvings; ++i)
        pixels = Halved(pixels);
    // A sprite 5 wide halves to 3 pixels, of which 2.5 count, so the region ends where the picture
    // does.
    return add(key, pixels, i_Sprite.Size() / float(1 << halvings));
}

AtlasRegion UiAtlas::Find(FontFace& i_Face, uint32_t i_Glyph)
{
    const uint64_t key = GlyphKeys | uint64_t(i_Face.Id()) << 32 | i_Glyph;
    if (const AtlasRegion* region = known(key))
        return *region;
    const GlyphField& field = i_Face.Field(i_Glyph);
    Bitmap pixels(field.Size.x, field.Size.y);
    std::ranges::transform(field.Values, pixels.Pixels().begin(),
                           [](uint8_t i_Value) { return Pixel(255, 255, 255, i_Value); });
    return add(key, pixels, field.Size);
}

AtlasRegion UiAtlas::White()
{
    const AtlasRegion* region = known(WhiteKey);
    return region ? *region : add(WhiteKey, Bitmap(2, 2, Pixel(255)), Vector2(2.0f));
}

const AtlasRegion* UiAtlas::known(uint64_t i_Key) const
{
    const auto found = m_Regions.find(i_Key);
    return found != m_Regions.end() ? &found->second : nullptr;
}

AtlasRegion UiAtlas::add(uint64_t i_Key, const Bitmap& i_Pixels, const Vector2& i_UsedSize)
{
    const Bitmap framed = Framed(i_Pixels);
    // Ends only when a page takes the pixels, so framed they must fit an empty page; LargestPacked
    // sees to that for sprites.
    for (size_t index = 0;; ++index)
    {
        if (index == m_Pages.size())
            m_Pages.push_back({Texture::CreateUnkept(PageSize, PageSize)});
        Page& page = m_Pages[index];
        if (const auto place = page.Packer.Add(framed.Width(), framed.Height()))
        {
            m_PagesInUse = std::max(m_PagesInUse, index + 1);
            page.Picture->Write(place->X, place->Y, framed);
            const Vector2 corner(place->X + 1, place->Y + 1);
            return m_Regions[i_Key] = {page.Picture,
                                       Rect::FromMinSize(corner / float(PageSize), i_UsedSize / float(PageSize))};
        }
    }
}

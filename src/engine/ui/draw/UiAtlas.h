#pragma once

#include "engine/core/Handle.h"
#include "engine/core/math/Rect.h"
#include "engine/ui/draw/ShelfPacker.h"

#include <cstdint>
#include <unordered_map>

class Bitmap;
class FontFace;
class Texture;

/// Where a picture lies on a texture.
struct AtlasRegion
{
    Handle<Texture> Page;
    Rect UV{0.0f, 0.0f, 1.0f, 1.0f};
};

/// Copies sprites and glyphs onto shared pages as they are first drawn, so that a whole screen is one draw call.
class UiAtlas
{
public:
    static constexpr int PageSize = 2048;

    /// Call before a frame's first look-up. Once the pages have spilled over, or have gone with their GL context, it
    /// starts afresh with what is still used.
    void BeginFrame();

    /// A sprite that is shown much smaller than it is gets a reduced copy, which does the work of a mipmap.
    AtlasRegion Find(Texture& i_Sprite, float i_TexelsPerPixel);
    AtlasRegion Find(FontFace& i_Face, uint32_t i_Glyph);
    AtlasRegion White();

private:
    struct Page
    {
        Handle<Texture> Picture;
        ShelfPacker Packer{PageSize};
    };

    const AtlasRegion* known(uint64_t i_Key) const;
    AtlasRegion add(uint64_t i_Key, const Bitmap& i_Pixels, const Vector2& i_UsedSize);

    std::vector<Page> m_Pages;
    std::unordered_map<uint64_t, AtlasRegion> m_Regions;
    size_t m_PagesInUse = 0;
    size_t m_PagesNeeded = 1; ///< By the frame after the last fresh start.
    bool m_IsFresh = false;
};

/*
 * Opens a font file twice over, in HarfBuzz to choose and place glyphs and in FreeType to draw
 * them. Shape turns text into glyph indices and Field turns an index into a distance field, made
 * once and cached. Both give lengths in ems, so they fit together at any text size. The shaping
 * buffer and FreeType's glyph slot are reused from call to call.
 */
#include "engine/ui/text/FontFace.h"

#include "engine/ui/text/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

struct FontFace::Native
{
    ~Native()
    {
        hb_buffer_destroy(Buffer);
        hb_font_destroy(Shaper);
        FT_Done_FreeType(Library);
    }

    FT_Library Library = nullptr;
    FT_Face Outlines = nullptr; ///< Freed with the library.
    hb_font_t* Shaper = nullptr;
    hb_buffer_t* Buffer = hb_buffer_create();
};

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& i_File, int i_Id)
{
    auto native = std::make_unique<Native>();
    // FreeType returns nonzero for an error, so the first failing step ends the chain. The size
    // set here, 128 pixels per em, is what makeField relies on.
    if (FT_Init_FreeType(&native->Library) || FT_New_Face(native->Library, i_File.c_str(), 0, &native->Outlines) ||
        !FT_IS_SCALABLE(native->Outlines) || FT_Set_Pixel_Sizes(native->Outlines, 0, 2 * GlyphField::PixelsPerEm))
        return nullptr;

    hb_blob_t* blob = hb_blob_create_from_file(i_File.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    native->Shaper = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return std::unique_ptr<FontFace>(new FontFace(std::move(native), i_Id));
}

// Reads m_Native, not the parameter, which has been moved from by then. The shaper keeps its
// default scale of font units: at 1000 units per em, an advance of 600 becomes 0.6.
FontFace::FontFace(std::unique_ptr<Native> i_Native, int i_Id)
    : m_Native(std::move(i_Native)), m_Id(i_Id),
      m_EmsPerUnit(1.0f / float(hb_face_get_upem(hb_font_get_face(m_Native->Shaper))))
{
    hb_codepoint_t capital = 0;
    hb_glyph_extents_t extents{};
    if (hb_font_get_nominal_glyph(m_Native->Shaper, 'H', &capital) &&
        hb_font_get_glyph_extents(m_Native->Shaper, capital, &extents))
        m_CapHeight = float(extents.y_bearing) * m_EmsPerUnit;
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t i_Character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Native->Shaper, i_Character, &glyph);
}

void FontFace::Shape(std::u32string_view i_Text, int i_First, int i_Count, std::vector<ShapedGlyph>& o_Glyphs)
{
    hb_buffer_t* buffer = m_Native->Buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, so shaping sees the letters around the stretch and clusters count
    // from the start of the text, not from i_First.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(i_Text.data()), int(i_Text.size()), i_First, i_Count);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Set before the guess, which fills in only what is still unset and would otherwise take the
    // language from the system's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    // The letters already have their final order and forms, so the script's own shaping, such as
    // Arabic joining, must not work on them again.
    if (hb_script_get_horizontal_direction(hb_buffer_get_script(buffer)) == HB_DIRECTION_RTL)
        hb_buffer_set_script(buffer, HB_SCRIPT_COMMON);

    // A ligature would swallow a letter that has its own colour, spacing or place for the caret.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_Native->Shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i)
    {
        o_Glyphs.push_back({this, glyphs[i].codepoint, int(glyphs[i].cluster),
                            float(places[i].x_advance) * m_EmsPerUnit,
                            Vector2(places[i].x_offset, places[i].y_offset) * m_EmsPerUnit});
    }
}

// The reference stays valid as more glyphs are added, because an unordered_map does not move its
// elements. Blank glyphs and failed loads are kept too, as empty fields.
const GlyphField& FontFace::Field(uint32_t i_Glyph)
{
    const auto known = m_Fields.find(i_Glyph);
    return known != m_Fields.end() ? known->second : m_Fields.emplace(i_Glyph, makeField(i_Glyph)).first->second;
}

GlyphField FontFace::makeField(uint32_t i_Glyph) const
{
    if (FT_Load_Glyph(m_Native->Outlines, i_Glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    const FT_GlyphSlotRec& slot = *m_Native->Outlines->glyph;
    const Vector2Int drawn(slot.bitmap.width, slot.bitmap.rows);
    if (drawn.x == 0 || drawn.y == 0)
        return {};

    // The outline is drawn at twice the field's resolution.
    constexpr int margin = 2 * GlyphField::Spread;
    // Rounded up to even, since the field halves it: 51 drawn pixels become 52 + 56 = 108, and 54
    // in the field. The odd pixel stays empty at the right or the top.
    const Vector2Int size = (drawn + 1) / 2 * 2 + 2 * margin;
    std::vector<uint8_t> coverage(size_t(size.x) * size.y);
    for (int y = 0; y < drawn.y; ++y)
    {
        // FreeType's rows start at the top and the field's at the bottom, so they are copied in
        // reverse.
        const uint8_t* row = slot.bitmap.buffer + (drawn.y - 1 - y) * slot.bitmap.pitch;
        std::copy_n(row, drawn.x, &coverage[(margin + y) * size.x + margin]);
    }

    constexpr float emsPerPixel = 0.5f / GlyphField::PixelsPerEm;
    // The lower left corner relative to the pen, margin included. A glyph that stands on the
    // baseline at the pen starts at -28 pixels, or -28 / 128 of an em.
    const Vector2 corner(slot.bitmap_left - margin, slot.bitmap_top - drawn.y - margin);
    return {size / 2, Rect::FromMinSize(corner * emsPerPixel, Vector2(size) * emsPerPixel),
            MakeDistanceField(coverage, size.x, size.y, GlyphField::Spread)};
}

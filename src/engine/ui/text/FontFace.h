#pragma once

#include "engine/core/math/Rect.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class FontFace;

/// One glyph of shaped text. Lengths are in ems.
struct ShapedGlyph
{
    FontFace* Face = nullptr;
    uint32_t Index = 0;
    int Character = 0; ///< Position in the text of the first character it stands for.
    float Advance = 0.0f;
    Vector2 Offset{0.0f};
};

/// A glyph's distance field, which draws it sharply at any size.
struct GlyphField
{
    static constexpr int PixelsPerEm = 64;
    static constexpr int Spread = 14; ///< Pixels that the field reaches beyond the outline.

    Vector2Int Size{0};
    Rect Bounds;                 ///< In ems from the pen, the spread included. Empty for a blank glyph.
    std::vector<uint8_t> Values; ///< The bottom row first.
};

/// One font file.
class FontFace
{
public:
    /// Null for a missing or damaged file. The id tells its glyphs from those of other faces.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& i_File, int i_Id);
    ~FontFace();

    int Id() const { return m_Id; }
    float CapHeight() const { return m_CapHeight; }
    bool Has(char32_t i_Character) const;

    /// Appends the glyphs of a stretch of the text, kerned and with their marks placed. They always run left to right
    /// in the text's own order: right-to-left text must come already reversed and in its presentation forms.
    void Shape(std::u32string_view i_Text, int i_First, int i_Count, std::vector<ShapedGlyph>& o_Glyphs);

    /// Made at the first request, then kept.
    const GlyphField& Field(uint32_t i_Glyph);

private:
    struct Native;

    FontFace(std::unique_ptr<Native> i_Native, int i_Id);
    GlyphField makeField(uint32_t i_Glyph) const;

    std::unique_ptr<Native> m_Native;
    int m_Id;
    float m_EmsPerUnit;
    float m_CapHeight = 0.7f;
    std::unordered_map<uint32_t, GlyphField> m_Fields;
};

#pragma once

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/RichText.h"

class Font;

struct TextLine
{
    int First = 0; ///< Its glyphs, without the white space at its end.
    int End = 0;
    float Width = 0.0f;
};

/// A text shaped into glyphs and broken into lines. Lengths are in ems, so one shaping serves every font size.
class TextLayout
{
public:
    void Shape(std::string_view i_Source, bool i_ReadTags, const Font& i_Font, float i_LetterSpacing);

    /// Breaks at every line feed and wherever a line would pass the width. False when it had to split a word.
    bool Wrap(float i_Width);

    const std::vector<ShapedGlyph>& Glyphs() const { return m_Glyphs; }
    const std::vector<TextLine>& Lines() const { return m_Lines; }
    const CharacterStyle& StyleOf(const ShapedGlyph& i_Glyph) const { return m_Text.Styles[i_Glyph.Character]; }
    /// Of the widest line.
    float Width() const;

private:
    char32_t characterOf(int i_Glyph) const { return m_Text.Characters[m_Glyphs[i_Glyph].Character]; }
    bool startsCluster(int i_Glyph) const;
    bool mayBreakBefore(int i_Glyph);
    void findBreaks();
    void addLine(int i_First, int i_End);

    RichText m_Text;
    std::vector<ShapedGlyph> m_Glyphs;
    std::vector<bool> m_Breaks; ///< For each character: a line may start with it. Empty until a line overflows.
    std::vector<TextLine> m_Lines;
};

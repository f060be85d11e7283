/*
 * Turns a source string into shaped glyphs, then cuts the glyph list into lines. Shape has to run
 * first; after it Wrap can be repeated at other widths, because it reads the glyphs and replaces
 * just the lines. Possible break positions are worked out when the first line overflows and are
 * kept until the next Shape.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/core/text/Unicode.h"
#include "engine/ui/text/Font.h"

#include <unicode/brkiter.h>

namespace
{
constexpr float BoldWidening = 0.03f;
constexpr float WrapTolerance = 1e-3f; ///< So that a text fits the width it was measured to have.
}

void TextLayout::Shape(std::string_view i_Source, bool i_ReadTags, const Font& i_Font, float i_LetterSpacing)
{
    m_Text.Parse(i_Source, i_ReadTags);
    m_Glyphs.clear();
    m_Breaks.clear();
    m_Lines.clear();

    const std::u32string& characters = m_Text.Characters;
    const int count = int(characters.size());
    for (int first = 0, end = 0; first < count; first = end)
    {
        FontFace* face = i_Font.FaceFor(characters[first]);
        // Control characters stay in the run they follow, so a line feed does not split one.
        const auto continuesRun = [&](char32_t i_Character) {
            return Unicode::IsControl(i_Character) || i_Font.FaceFor(i_Character) == face;
        };
        // The search starts one past the run's first character, so a run is never empty and the
        // loop moves on even when there is no face. Characters without a face get no glyphs.
        end =
            int(std::find_if_not(characters.begin() + first + 1, characters.end(), continuesRun) - characters.begin());
        if (face)
            face->Shape(characters, first, end - first, m_Glyphs);
    }

    for (ShapedGlyph& glyph : m_Glyphs)
    {
        // A control character keeps a glyph with no advance, by which Wrap later finds the line
        // feeds. Glyphs that don't advance, such as combining marks, get no spacing, so they stay
        // on their base.
        if (Unicode::IsControl(characters[glyph.Character]))
            glyph = {.Character = glyph.Character};
        else if (glyph.Advance > 0.0f)
            glyph.Advance += i_LetterSpacing + (StyleOf(glyph).IsBold ? BoldWidening : 0.0f);
    }
}

bool TextLayout::Wrap(float i_Width)
{
    m_Lines.clear();
    bool wordsAreWhole = true;
    int first = 0;
    float width = 0.0f;
    for (int i = 0; i < int(m_Glyphs.size()); ++i)
    {
        width += m_Glyphs[i].Advance;
        if (characterOf(i) == U'\n')
        {
            addLine(first, i);
            first = i + 1;
            width = 0.0f;
        }
        else if (width > i_Width + WrapTolerance && i > first && startsCluster(i) &&
                 !Unicode::IsWhiteSpace(characterOf(i)))
        {
            // Goes back from the overflowing glyph to the nearest allowed break. With advances of
            // 0.5 and a width of 2, "ab cd" overflows at d (2.5), goes back to c and leaves "ab"
            // as the line.
            int next = i;
            while (next > first && !mayBreakBefore(next))
                --next;
            if (next == first)
            {
                // No break since the line began, so the word is split before this cluster.
                next = i;
                wordsAreWhole = false;
            }
            addLine(first, next);
            first = next;
            width = 0.0f;
            // The loop's increment lands on the new line's first glyph, so the glyphs carried over
            // are measured again.
            i = next - 1;
        }
    }
    // Runs for empty text too, which therefore has one empty line.
    addLine(first, int(m_Glyphs.size()));
    return wordsAreWhole;
}

float TextLayout::Width() const
{
    float width = 0.0f;
    for (const TextLine& line : m_Lines)
        width = std::max(width, line.Width);
    return width;
}

bool TextLayout::startsCluster(int i_Glyph) const
{
    return i_Glyph == 0 || m_Glyphs[i_Glyph].Character != m_Glyphs[i_Glyph - 1].Character;
}

bool TextLayout::mayBreakBefore(int i_Glyph)
{
    if (m_Breaks.empty())
        findBreaks();
    return startsCluster(i_Glyph) && m_Breaks[m_Glyphs[i_Glyph].Character];
}

void TextLayout::findBreaks()
{
    const std::u32string& characters = m_Text.Characters;
    // One entry more than there are characters, because ICU also reports the end of the text as a
    // boundary. The list is then never empty, so a failure below is not retried and words are
    // split instead.
    m_Breaks.assign(characters.size() + 1, false);

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return;
    const auto text =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()), int(characters.size()));
    breaks->setText(text);
    for (int at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next())
        m_Breaks[text.countChar32(0, at)] = true;
}

void TextLayout::addLine(int i_First, int i_End)
{
    while (i_End > i_First && Unicode::IsWhiteSpace(characterOf(i_End - 1)))
        --i_End;
    TextLine& line = m_Lines.emplace_back(TextLine{i_First, i_End});
    for (int i = i_First; i < i_End; ++i)
        line.Width += m_Glyphs[i].Advance;
}

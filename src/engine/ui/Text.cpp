/*
 * Shapes a string into glyphs, wraps them into lines, shrinks the font until they fit the
 * rectangle, and paints them glyph by glyph. The work is lazy: setters store a value and mark what
 * it makes stale, and the methods that need the result call layOut first. Stale shaping redoes
 * everything, while a stale room redoes just wrapping and fitting. The layout measures in ems, so
 * a new font size needs no new shaping.
 */
#include "engine/ui/Text.h"

#include "engine/core/data/Fields.h"
#include "engine/core/data/OptionalCodec.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

REGISTER_TYPE(Text);

namespace
{
constexpr float FieldReach = float(GlyphField::Spread) / GlyphField::PixelsPerEm; ///< Ems.
// Stays short of the field's reach, so that the edge in drawGlyphs remains above 0: at this growth
// it is 0.5 - 0.425 = 0.075.
constexpr float WidestGrowth = 0.85f * FieldReach;
constexpr float BoldGrowth = 0.018f;
// Each step halves the gap: between sizes 20 and 40 it ends at 20 / 128, about 0.16.
constexpr int FittingSteps = 7;
}

void Text::Describe(Fields<Text>& i_Fields)
{
    i_Fields.Base<Graphic>()
        .Add("Text", &Text::m_Text)
        .Add("Font", &Text::m_Font)
        .Add("Size", &Text::m_FontSize)
        .Add("MinSize", &Text::m_MinFontSize)
        .Add("Align", &Text::m_Alignment)
        .Add("Padding", &Text::m_Padding)
        .Add("Wrap", &Text::m_Wraps)
        .Add("RichText", &Text::m_IsRichText)
        .Add("Fit", &Text::m_Fit)
        .Add("LineSpacing", &Text::m_LineSpacing)
        .Add("Outline", &Text::m_Outline)
        .Add("Shadow", &Text::m_Shadow)
        .Add("OutlineColor", &Text::m_OutlineColor);
}

void Text::FromShorthand(const DataReader& i_Data)
{
    ReadValue(i_Data, m_Text);
}

Text::Text()
{
    // Graphics block touches by default; a label should let them through to what it lies on.
    SetBlocksTouches(false);
}

Text::~Text() = default;

void Text::SetText(std::string_view i_Text)
{
    // The flag is combined, not assigned, so that setting the same text again can't hide an
    // earlier change.
    m_IsShaped &= m_Text == i_Text;
    m_Text = i_Text;
}

void Text::SetRichText(bool i_ReadTags)
{
    m_IsShaped &= std::exchange(m_IsRichText, i_ReadTags) == i_ReadTags;
}

Handle<Font> Text::GetFont() const
{
    return m_Font ? m_Font : Font::Default();
}

void Text::SetFont(Handle<Font> i_Font)
{
    m_IsShaped &= std::exchange(m_Font, i_Font) == i_Font;
}

void Text::SetFontSize(float i_Size)
{
    if (std::exchange(m_FontSize, i_Size) != i_Size)
        m_WrappedRoom.reset();
}

float Text::FittedFontSize()
{
    layOut();
    return m_FittedSize;
}

void Text::SetWraps(bool i_Wraps)
{
    if (std::exchange(m_Wraps, i_Wraps) != i_Wraps)
        m_WrappedRoom.reset();
}

Color Text::OutlineColor() const
{
    return m_OutlineColor.value_or(GetFont()->OutlineColor());
}

int Text::LineCount()
{
    layOut();
    return int(m_Layout->Lines().size());
}

Rect Text::CaretRect(int i_Character)
{
    layOut();
    const std::vector<ShapedGlyph>& glyphs = m_Layout->Glyphs();
    const std::vector<TextLine>& lines = m_Layout->Lines();
    // The first glyph at or after the character, as one glyph may stand for several. Past the end
    // this is the glyph count, which puts the caret after the last glyph.
    const int glyph = int(std::ranges::lower_bound(glyphs, i_Character, {}, &ShapedGlyph::Character) - glyphs.begin());
    // The last line that starts at or before the glyph.
    const int line = int(std::ranges::upper_bound(lines, glyph, {}, &TextLine::First) - lines.begin()) - 1;
    Vector2 pen = lineStart(line, area());
    for (int i = lines[line].First; i < glyph; ++i)
        pen.x += glyphs[i].Advance * m_FittedSize;
    // A box of no width and one em high, with the capitals in its middle: at a cap height of 0.7
    // it starts 0.15 em below the baseline.
    return {pen.x, pen.y - (1.0f - GetFont()->CapHeight()) / 2.0f * m_FittedSize, 0.0f, m_FittedSize};
}

void Text::Arrange(RectTransform& o_Rect)
{
    if (m_Fit == eTextFit::None)
        return;
    layOut();
    // The padding is added back because area takes it off again.
    const Vector2 size = Vector2(m_Layout->Width(), heightInEms()) * m_FittedSize + InsetSize(m_Padding);
    for (const int axis : {0, 1})
    {
        if (fitsAxis(axis))
            o_Rect.FitLength(axis, size[axis]);
    }
}

void Text::Draw(const RectTransform&, UiPainter& o_Painter)
{
    if (m_Text.empty() || Alpha() <= 0.0f)
        return;
    layOut();
    const Rect room = area();
    const Vector2 extent = Vector2(m_Layout->Width(), heightInEms()) * m_FittedSize;
    // Text may run over its rectangle, so the test covers the overflow and one more em around it
    // for outlines and shadows.
    if (!o_Painter.Shows(room.Expanded(glm::max(extent - room.Size(), 0.0f) + m_FittedSize)))
        return;

    const Font& font = *GetFont();
    const float outline = m_Outline.value_or(font.Outline());
    const float shadow = m_Shadow.value_or(font.Shadow());
    const auto shifted = [&](float i_Drop) {
        // A positive drop moves the glyphs down, by a fraction of the font size.
        return Rect::FromMinSize(room.Min() + o_Painter.State().ContentShift - Vector2(0.0f, i_Drop * m_FittedSize),
                                 room.Size());
    };

    // The backing fades faster than the letters, or it would show through them and darken them.
    const float opacity = Alpha() * o_Painter.State().Alpha;
    // The text's own alpha counts twice here: at 0.5, in a group at 1, the backing keeps a quarter
    // of its alpha and the letters half.
    const Color backing = OutlineColor() * Color::White.WithAlpha(Alpha() * opacity);
    // Drawn from back to front. The shadow grows with the outline, so that it matches the outlined
    // shape.
    if (shadow != 0.0f)
        drawGlyphs(shifted(shadow), outline, backing, o_Painter);
    if (outline > 0.0f)
        drawGlyphs(shifted(0.0f), outline, backing, o_Painter);
    drawGlyphs(shifted(0.0f), 0.0f, std::nullopt, o_Painter);
}

bool Text::fitsAxis(int i_Axis) const
{
    return m_Fit == eTextFit::Both || m_Fit == (i_Axis == 0 ? eTextFit::Width : eTextFit::Height);
}

Rect Text::area() const
{
    const RectTransform* rect = GetRectTransform();
    return Inset(rect ? rect->GetRect() : Rect(), m_Padding);
}

void Text::layOut()
{
    if (!std::exchange(m_IsShaped, true))
    {
        if (!m_Layout)
            m_Layout = std::make_unique<TextLayout>();
        const Font& font = *GetFont();
        m_Layout->Shape(m_Text, m_IsRichText, font, font.LetterSpacing());
        m_WrappedRoom.reset();
    }

    // A length of 0 sets no limit, so a text on a bare point keeps its size.
    Vector2 room = area().Size();
    for (const int axis : {0, 1})
    {
        // On a fitted axis the text sets the rectangle's length, so the present length must not
        // limit it.
        if (fitsAxis(axis) || room[axis] <= 0.0f)
            room[axis] = Math::Infinity;
    }
    // A reset room equals no size, which is how the setters force a new fit.
    if (std::exchange(m_WrappedRoom, room) == room)
        return;

    m_FittedSize = std::max(m_FontSize, 1.0f);
    // Besides answering, fits leaves the layout wrapped for the size it tried.
    if (fits(m_FittedSize, room))
        return;
    float tooLarge = m_FittedSize;
    // The lower end of the search is kept even if the text doesn't fit at it, so text may still
    // overflow at its smallest size.
    m_FittedSize = std::clamp(m_MinFontSize.value_or(m_FontSize / 2.0f), 1.0f, tooLarge);
    for (int step = 0; step < FittingSteps; ++step)
    {
        // The lower bound moves up to sizes that fit and the upper one down to sizes that don't.
        const float middle = (m_FittedSize + tooLarge) / 2.0f;
        (fits(middle, room) ? m_FittedSize : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the lines are wrapped once more for the one
    // chosen.
    fits(m_FittedSize, room);
}

bool Text::fits(float i_FontSize, const Vector2& i_Room)
{
    const Vector2 ems = i_Room / i_FontSize;
    // Wrap runs even with wrapping off, then without a limit, because the lines and width are read
    // from it.
    const bool fitsAcross = m_Layout->Wrap(m_Wraps ? ems.x : Math::Infinity) && (m_Wraps || m_Layout->Width() <= ems.x);
    return fitsAcross && heightInEms() <= ems.y;
}

float Text::heightInEms() const
{
    // The first line takes one em and each further one the line spacing: three lines at 1.2 make
    // 3.4.
    return 1.0f + float(m_Layout->Lines().size() - 1) * m_LineSpacing;
}

Vector2 Text::lineStart(int i_Line, const Rect& i_Area) const
{
    // Capitals sit in the middle of their em, whatever ascent the face claims.
    const Vector2 size(m_Layout->Lines()[i_Line].Width, heightInEms());
    const Vector2 align = AlignmentFractions(m_Alignment);
    // Measured up from the bottom of the block. One line with a cap height of 0.7 has its baseline
    // at 1 - 0.85 = 0.15, which leaves 0.15 above the capitals too.
    const float baseline = size.y - float(i_Line) * m_LineSpacing - (1.0f + GetFont()->CapHeight()) / 2.0f;
    // The same fraction of the area and of the text meet at one point. Across, that is this line's
    // own width; upwards, the height of the whole block.
    return i_Area.PointAt(align) + (Vector2(0.0f, baseline) - size * align) * m_FittedSize;
}

void Text::drawGlyphs(const Rect& i_Area, float i_Growth, const std::optional<Color>& i_Backing,
                      UiPainter& o_Painter) const
{
    const float pixelsPerEm = o_Painter.PixelsPerUnit() * m_FittedSize;
    if (pixelsPerEm < 1.0f)
        return;

    Brush brush{.Desaturation = Desaturation()};
    for (int index = 0; index < int(m_Layout->Lines().size()); ++index)
    {
        const TextLine& line = m_Layout->Lines()[index];
        Vector2 pen = lineStart(index, i_Area);
        for (const ShapedGlyph& glyph : std::span(m_Layout->Glyphs()).subspan(line.First, line.End - line.First))
        {
            const Vector2 origin = pen + glyph.Offset * m_FittedSize;
            // The pen moves on before the empty check, so that spaces still take up room.
            pen.x += glyph.Advance * m_FittedSize;
            const Rect bounds = glyph.Face ? glyph.Face->Field(glyph.Index).Bounds : Rect();
            if (bounds.IsEmpty())
                continue;

            const CharacterStyle& style = m_Layout->StyleOf(glyph);
            const float growth = std::min(i_Growth + (style.IsBold ? BoldGrowth : 0.0f), WidestGrowth);
            // The field is 0.5 on the glyph's outline and reaches 0 at FieldReach outside it, so
            // growing means a lower threshold.
            const float edge = 0.5f - growth / (2.0f * FieldReach);
            brush.Region = o_Painter.Atlas().Find(*glyph.Face, glyph.Index);
            // A style's tint has yet to take on the text's alpha, which GetColor already holds.
            brush.Tint = i_Backing.value_or(style.Tint ? style.Tint->WithAlpha(style.Tint->a * Alpha()) : GetColor());
            // Makes the edge about one pixel wide. The lower limit keeps the bias at or below 0,
            // so that small text stays clear where the field is 0.
            brush.Sharpness = std::max(2.0f * FieldReach * pixelsPerEm, 0.5f / edge);
            brush.Bias = 0.5f - edge * brush.Sharpness;

            // Most of the field's margin would come out clear, so it is not drawn.
            const Vector2 trim(std::max(FieldReach - growth - 0.6f / pixelsPerEm, 0.0f));
            const Rect shown = bounds.Expanded(-trim);
            // The quad and its texture part are trimmed by the same share, so the glyph keeps its
            // size and place.
            o_Painter.Quad(Rect::FromMinSize(origin + shown.Min() * m_FittedSize, shown.Size() * m_FittedSize), brush,
                           Rect{0.0f, 0.0f, 1.0f, 1.0f}.Expanded(-trim / bounds.Size()));
        }
    }
}

/*
 * Draws a sprite, or the atlas's white region when there is none, into its rectangle. Draw settles
 * the area and finds the atlas region for the drawn scale, then takes one of three ways. A partial
 * round fill cuts wedges out of the slices, a bordered sprite becomes up to nine quads over the
 * filled area, and anything else is one quad whose texture part shrinks with it.
 */
#include "engine/ui/Image.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/draw/Shapes.h"
#include "engine/ui/draw/UiPainter.h"

REGISTER_TYPE(Image);

namespace
{
/// A sprite's columns and rows, as fractions of it and as places on the rectangle.
struct Slices
{
    // Four grid lines from the lower left to the upper right; x holds the column lines and y the
    // row lines.
    std::array<Vector2, 4> Places;
    std::array<Vector2, 4> Fractions;

    Slices(const Rect& i_Area, const Sprite* i_Sprite, float i_BorderScale)
    {
        const Vector4 border = i_Sprite ? i_Sprite->Border() : Vector4(0.0f);
        const Vector2 size = i_Sprite ? i_Sprite->Size() : Vector2(1.0f);

        // Borders that don't fit shrink on both axes alike, so that corners stay round.
        for (const int axis : {0, 1})
        {
            // Borders of 20 and 20 on an area 30 wide bring the scale down to 0.75 for both axes.
            if (InsetSize(border)[axis] > 0.0f)
                i_BorderScale = std::min(i_BorderScale, i_Area.Size()[axis] / InsetSize(border)[axis]);
        }
        const Rect inner = Inset(i_Area, border * i_BorderScale);
        // The fractions take the border unscaled: shrinking changes where a corner is drawn, not
        // which texels it shows.
        const Rect innerPart = Inset({0.0f, 0.0f, 1.0f, 1.0f}, SafeDivide(border, Vector4(size, size)));
        Places = {i_Area.Min(), inner.Min(), inner.Max(), i_Area.Max()};
        Fractions = {Vector2(0.0f), innerPart.Min(), innerPart.Max(), Vector2(1.0f)};
    }

    void Draw(const Brush& i_Brush, UiPainter& o_Painter) const
    {
        for (int i = 0; i < 9; ++i)
        {
            // Cells count from the bottom left by rows, so 5 is column 2, row 1: the middle of the
            // right edge.
            const auto cell = [column = i % 3, row = i / 3](const std::array<Vector2, 4>& i_Lines) {
                return Rect::FromMinMax({i_Lines[column].x, i_Lines[row].y},
                                        {i_Lines[column + 1].x, i_Lines[row + 1].y});
            };
            // Without a border the outer cells have no area, which leaves the middle one as a
            // single quad.
            if (const Rect area = cell(Places); !area.IsEmpty())
                o_Painter.Quad(area, i_Brush, cell(Fractions));
        }
    }
};

/// The part of the area that a straight fill covers.
Rect Filled(const Rect& i_Area, eFill i_Fill, float i_Amount)
{
    // At 0.25, a left-to-right fill of an area 200 wide is inset by 150 from the right. Round
    // fills match none of the four edges and keep the whole area.
    const Vector2 empty = i_Area.Size() * (1.0f - i_Amount);
    return Inset(i_Area, Vector4(empty, empty) * Vector4(i_Fill == eFill::RightToLeft, i_Fill == eFill::TopToBottom,
                                                         i_Fill == eFill::LeftToRight, i_Fill == eFill::BottomToTop));
}

/// Draws the sweep as two wedges of at most half a turn, because each of those is convex.
void DrawSweep(const Slices& i_Slices, const Rect& i_Area, float i_Amount, bool i_IsClockwise, Brush i_Brush,
               UiPainter& o_Painter)
{
    // The direction in which the sweep's edge moves after this many turns from the top. Clockwise
    // it is right at 0 and down at 0.25.
    const auto onwardAt = [&](float i_Turns) {
        const float angle = i_Turns * 2.0f * Math::Pi;
        return Vector2(std::cos(angle) * (i_IsClockwise ? 1.0f : -1.0f), -std::sin(angle));
    };
    for (float start = 0.0f; start < i_Amount; start += 0.5f)
    {
        // A cut keeps the side its normal points to. The first keeps the half this wedge lies in,
        // the second what the sweep has already passed.
        const HalfPlane cuts[] = {{i_Area.Center(), {start > 0.0f ? -onwardAt(0.0f).x : onwardAt(0.0f).x, 0.0f}},
                                  {i_Area.Center(), -onwardAt(i_Amount)}};
        // The end cut applies just to the wedge in which the sweep ends. At 0.75 the first wedge
        // is a full half, and the second is cut down to a quarter. The span points into this
        // iteration's array, so the drawing must happen before it goes.
        i_Brush.Cuts = std::span(cuts).first(i_Amount < start + 0.5f ? 2 : 1);
        i_Slices.Draw(i_Brush, o_Painter);
    }
}
}

void Image::Describe(Fields<Image>& i_Fields)
{
    i_Fields.Base<Graphic>()
        .Add("Sprite", &Image::m_Sprite)
        .Add("Fill", &Image::m_Fill)
        .Add("FillAmount", &Image::m_FillAmount)
        .Add("PreserveAspect", &Image::m_PreserveAspect)
        .Add("BorderScale", &Image::m_BorderScale);
}

void Image::FromShorthand(const DataReader& i_Data)
{
    Codec<Handle<Sprite>>::Load(m_Sprite, i_Data);
}

void Image::Draw(const RectTransform& i_Rect, UiPainter& o_Painter)
{
    Sprite* sprite = m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    const Rect area = sprite && m_PreserveAspect ? FitAspect(i_Rect.GetRect(), sprite->Size()) : i_Rect.GetRect();
    if (Alpha() <= 0.0f || m_FillAmount <= 0.0f || area.IsEmpty() || !o_Painter.Shows(area))
        return;

    const bool isSliced = sprite && sprite->Border() != Vector4(0.0f);
    Brush brush{.Tint = GetColor(), .Desaturation = Desaturation()};
    if (sprite)
    {
        // Slices are drawn at the border's scale, whereas a simple sprite stretches to the area.
        const Vector2 unitsPerTexel = isSliced ? Vector2(m_BorderScale) : SafeDivide(area.Size(), sprite->Size());
        // The axis that is magnified more decides, and the atlas is asked in texels per pixel.
        const float pixelsPerTexel = std::max(unitsPerTexel.x, unitsPerTexel.y) * o_Painter.PixelsPerUnit();
        brush.Region = o_Painter.Atlas().Find(*sprite, Math::SafeDivide(1.0f, pixelsPerTexel));
    }
    else
        brush.Region = o_Painter.Atlas().White();

    // SetFillAmount clamps, but Describe binds the field itself.
    const float amount = std::min(m_FillAmount, 1.0f);
    const Rect filled = Filled(area, m_Fill, amount);
    // A full round fill needs no cuts, so it goes on to the plain branches with the whole area.
    if (amount < 1.0f && (m_Fill == eFill::Clockwise || m_Fill == eFill::Anticlockwise))
        DrawSweep(Slices(area, sprite, m_BorderScale), area, amount, m_Fill == eFill::Clockwise, brush, o_Painter);
    else if (isSliced)
        Slices(filled, sprite, m_BorderScale).Draw(brush, o_Painter);
    else
        o_Painter.Quad(filled, brush, Filled({0.0f, 0.0f, 1.0f, 1.0f}, m_Fill, amount));
}

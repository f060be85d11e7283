/*
 * Paints a dimming colour around a hole over the target and stops touches outside the target
 * itself. Arrange, Draw and Blocks each ask targetRect afresh, so the hole follows the target
 * without stored state. Arrange also scrolls the target into view and moves the follower onto the
 * padded hole.
 */
#include "engine/ui/controls/HighlightMask.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/draw/Shapes.h"
#include "engine/ui/draw/UiPainter.h"

REGISTER_TYPE(HighlightMask);

void HighlightMask::Describe(Fields<HighlightMask>& i_Fields)
{
    i_Fields.Base<Graphic>()
        .Add("Target", &HighlightMask::m_Target)
        .Add("Follower", &HighlightMask::m_Follower)
        .Add("Padding", &HighlightMask::m_Padding)
        .Add("CornerRadius", &HighlightMask::m_CornerRadius);
}

HighlightMask::HighlightMask()
{
    SetColor(Color::Black.WithAlpha(0.75f));
}

void HighlightMask::Arrange(RectTransform&)
{
    // A target that was out of view would leave the player nothing to touch.
    if (auto* view = m_Target ? m_Target->GetComponentInParent<ScrollView>() : nullptr)
        view->Reveal(*m_Target);

    // Without a hole the follower waits far out of sight.
    constexpr Rect nowhere{-1e5f, -1e5f, 0.0f, 0.0f};
    if (m_Follower)
        m_Follower->SetCell(targetRect().value_or(nowhere).Expanded(Vector2(m_Padding)));
}

void HighlightMask::Draw(const RectTransform& i_Rect, UiPainter& o_Painter)
{
    const Rect& whole = i_Rect.GetRect();
    const Brush brush{o_Painter.Atlas().White(), GetColor()};
    const std::optional<Rect> target = targetRect();
    // Cutting the hole to the mask keeps the strips below from turning inside out when the target
    // reaches past the edge.
    const Rect hole = target ? target->Expanded(Vector2(m_Padding)).Intersection(whole) : Rect();
    if (hole.IsEmpty())
        return o_Painter.Quad(whole, brush);

    // Two strips run the full width and two fill only the hole's height beside it. None overlap,
    // since a translucent colour painted twice would show darker.
    o_Painter.Quad(Rect::FromMinMax(whole.Min(), {whole.XMax(), hole.y}), brush);
    o_Painter.Quad(Rect::FromMinMax({whole.x, hole.YMax()}, whole.Max()), brush);
    o_Painter.Quad(Rect::FromMinMax({whole.x, hole.y}, {hole.x, hole.YMax()}), brush);
    o_Painter.Quad(Rect::FromMinMax({hole.XMax(), hole.y}, {whole.XMax(), hole.YMax()}), brush);

    const auto outline = RoundedOutline(hole, m_CornerRadius);
    // These must follow the order of the arcs in the outline, as the loop pairs them by index.
    const Vector2 corners[] = {hole.Min(), {hole.x, hole.YMax()}, hole.Max(), {hole.XMax(), hole.y}};
    for (int i = 0; i < 4 * CornerSteps; ++i)
    {
        const int corner = i / CornerSteps;
        // Each arc has one point more than it has steps, so adding the corner skips the straight
        // edge between arcs. With 8 steps, i = 8 is corner 1 and takes points 9 and 10, not 8 and
        // 9.
        const Vector2 triangle[] = {corners[corner], outline[i + corner], outline[i + corner + 1]};
        o_Painter.Polygon(triangle, whole, brush);
    }
}

bool HighlightMask::Blocks(const Vector2& i_Point) const
{
    // The padding is left out here, so the ring between the target and the edge of the hole is
    // clear to the eye but still stops touches.
    return BlocksTouches() && !targetRect().value_or(Rect()).Contains(i_Point);
}

std::optional<Rect> HighlightMask::targetRect() const
{
    const RectTransform* own = GetRectTransform();
    if (!m_Target || !own)
        return std::nullopt;
    // The target may be on another canvas, so the screen is the common ground. If either corner
    // cannot be mapped back, there is no hole.
    const Rect onScreen = m_Target->ScreenRect();
    const std::optional<Vector2> min = own->ScreenToLocal(onScreen.Min());
    const std::optional<Vector2> max = own->ScreenToLocal(onScreen.Max());
    return min && max ? std::optional(Rect::FromMinMax(*min, *max)) : std::nullopt;
}

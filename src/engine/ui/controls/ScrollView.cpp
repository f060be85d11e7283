/*
 * Moves a content rectangle behind its parent's window by dragging, flinging, springing back or
 * jumping to a place. Drag events set the position directly, while the late frame measures the
 * finger's speed and, once the finger is lifted, lets that speed carry the content on. Each
 * movement asks travel for the allowed positions, which are worked out afresh from the current
 * rectangles. The jumps also clear the shared velocity, so that no earlier fling goes on from the
 * new place.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/PlaneMapping.h"
#include "engine/ui/UiSystem.h"

REGISTER_TYPE(ScrollView);

namespace
{
constexpr float SpeedLeftAfterASecond = 0.08f;
constexpr float Unnoticeable = 0.1f; ///< Canvas units.
constexpr float RestingSpeed = 8.0f;
constexpr float SpringSeconds = 0.1f;
constexpr float FingerSpeedSmoothing = 20.0f; ///< Per second.

Vector2 ClampedTo(const Rect& i_Range, const Vector2& i_Point)
{
    return glm::clamp(i_Point, i_Range.Min(), i_Range.Max());
}

/// The further it is pulled past its end, the less the content follows.
Vector2 Resisted(const Vector2& i_Pull, const Vector2& i_WindowSize)
{
    // As the pull grows, the result nears the window's size: a pull of 200 in a window of 400
    // gives 110 / 1.275, about 86.
    const Vector2 pull = i_Pull * 0.55f;
    return pull / (1.0f + glm::abs(SafeDivide(pull, i_WindowSize)));
}
}

void ScrollView::Describe(Fields<ScrollView>& i_Fields)
{
    i_Fields.Add("Content", &ScrollView::m_Content)
        .Add("Horizontal", &ScrollView::m_IsHorizontal)
        .Add("Vertical", &ScrollView::m_IsVertical);
}

RectTransform* ScrollView::Content() const
{
    const Transform* content = m_Content ? m_Content.Get() : GetTransform()->Child(0);
    // The window is the content's own parent, which need not be this object. Callers use both
    // rectangles unchecked once the result isn't null.
    const bool hasWindow = content && content->Parent() && RectTransform::Of(*content->Parent());
    return hasWindow && GetRectTransform() ? RectTransform::Of(*content) : nullptr;
}

Vector2 ScrollView::NormalizedPosition() const
{
    const RectTransform* content = Content();
    if (!content)
        return {0.0f, 1.0f};
    const Rect range = travel(*content);
    const Vector2 position = content->AnchoredPosition();
    // At the right end of its travel the content shows its left edge, hence the swapped ends for
    // x.
    return {Math::InverseLerp(range.XMax(), range.x, position.x),
            1.0f - Math::InverseLerp(range.y, range.YMax(), position.y)};
}

void ScrollView::Reveal(const RectTransform& i_Item)
{
    RectTransform* content = Content();
    if (!content || !i_Item.GetSceneObject()->IsWithin(content->GetSceneObject()))
        return;
    const RectTransform& window = *RectTransform::Of(*content->Parent());
    const Rect item = MapBounds(window.WorldToLocal() * i_Item.LocalToWorld(), i_Item.GetRect());
    // Only an edge that sticks out counts: a window from 0 to 100 and an item from 90 to 130 give
    // 0 - 30, so the content moves back by 30.
    const Vector2 shift =
        glm::max(window.GetRect().Min() - item.Min(), 0.0f) - glm::max(item.Max() - window.GetRect().Max(), 0.0f);
    if (Length(shift) < Unnoticeable)
        return;
    moveTo(*content, ClampedTo(travel(*content), content->AnchoredPosition() + shift));
    StopMovement();
}

void ScrollView::OnDisabled()
{
    m_Finger.reset();
    StopMovement();
    RectClip::OnDisabled();
}

void ScrollView::OnLateFrame()
{
    RectTransform* content = Content();
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0.0f)
        return;
    if (m_Finger)
    {
        // A finger that holds still lets the velocity fade, so lifting it then flings nothing. At
        // 60 frames a second each frame takes over a third of the difference.
        const Vector2 speed = (content->AnchoredPosition() - m_LastPosition) / seconds;
        m_Velocity = Lerp(m_Velocity, speed, FingerSpeedSmoothing * seconds);
    }
    else
        glide(*content, seconds);
    m_LastPosition = content->AnchoredPosition();
}

void ScrollView::OnBeginDrag(const PointerEvent& i_Event)
{
    const RectTransform* content = Content();
    if (m_Finger || !content)
        return;
    m_Finger = i_Event.PointerId;
    // Measured from where the finger came down, so the content also makes up for the way it went
    // before the drag began.
    m_GrabPoint = GetRectTransform()->ScreenToLocal(i_Event.PressPosition).value_or(Vector2(0.0f));
    m_GrabPosition = m_LastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& i_Event)
{
    RectTransform* content = Content();
    if (m_Finger != i_Event.PointerId || !content)
        return;
    const Vector2 point = GetRectTransform()->ScreenToLocal(i_Event.Position).value_or(m_GrabPoint);
    // Worked out from the grab and not from the last event, so the resistance past an end doesn't
    // add up.
    const Vector2 wanted = m_GrabPosition + point - m_GrabPoint;
    const Vector2 inside = ClampedTo(travel(*content), wanted);
    moveTo(*content, inside + Resisted(wanted - inside, GetRectTransform()->Size()));
}

void ScrollView::OnEndDrag(const PointerEvent& i_Event)
{
    if (m_Finger == i_Event.PointerId)
        m_Finger.reset();
}

Rect ScrollView::travel(const RectTransform& i_Content) const
{
    const Rect& window = RectTransform::Of(*i_Content.Parent())->GetRect();
    const Rect& own = i_Content.GetRect();
    const Vector2 toAnchored = i_Content.AnchoredPosition() - Vector2(i_Content.LocalPosition());

    // Content smaller than the window rests at its left and top.
    const Vector2 start = Vector2(window.x - own.x, window.YMax() - own.YMax()) + toAnchored;
    const Vector2 excess = glm::max(own.Size() - window.Size(), 0.0f);
    // Travel goes left and up from the start: content 300 wide in a window 100 wide moves between
    // start.x - 200 and start.x. Without excess both ends fall together.
    return Rect::FromMinSize({start.x - excess.x, start.y}, excess);
}

void ScrollView::moveTo(RectTransform& o_Content, const Vector2& i_Position) const
{
    const Vector2 current = o_Content.AnchoredPosition();
    o_Content.SetAnchoredPosition({m_IsHorizontal ? i_Position.x : current.x, m_IsVertical ? i_Position.y : current.y});
}

void ScrollView::setNormalizedPosition(int i_Axis, float i_Position)
{
    RectTransform* content = Content();
    if (!content)
        return;
    UiSystem::Get().UpdateLayout();
    Vector2 position = content->AnchoredPosition();
    position[i_Axis] = travel(*content).PointAt(Vector2(1.0f - Math::Clamp01(i_Position)))[i_Axis];
    // Goes past moveTo, so it also works on an axis that can't be dragged.
    content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollView::glide(RectTransform& o_Content, float i_Seconds)
{
    Vector2 position = o_Content.AnchoredPosition();
    const Vector2 inside = ClampedTo(travel(o_Content), position);
    for (const int axis : {0, 1})
    {
        float& speed = m_Velocity[axis];
        // A fling may carry the content past its end; from the next frame on the spring takes over
        // with the speed that is left.
        if (std::abs(position[axis] - inside[axis]) > Unnoticeable)
            position[axis] = Math::SmoothDamp(position[axis], inside[axis], speed, SpringSeconds, i_Seconds);
        else
        {
            // The power keeps the decay independent of the frame rate: 1000 units a second become
            // 80 after one second and come to rest after about 1.9.
            speed = std::abs(speed) < RestingSpeed ? 0.0f : speed * std::pow(SpeedLeftAfterASecond, i_Seconds);
            position[axis] += speed * i_Seconds;
        }
    }
    moveTo(o_Content, position);
}

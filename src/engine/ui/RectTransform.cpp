/*
 * Works out a rectangle from its parent's rectangle, its anchors and its own offsets. Setters
 * store their value and call place, which sets the local position and the rectangle, then goes on
 * to the children if the rectangle changed. Anchors and pivot may be unset and are then derived
 * from the size, so setters that could upset the derived values pin them first. Screen queries go
 * through the root canvas's matrix.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/WorldLocal.h"
#include "engine/core/data/Fields.h"
#include "engine/core/data/OptionalCodec.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PlaneMapping.h"

REGISTER_TYPE(RectTransform);

namespace
{
WorldLocal<unsigned> s_Revision;
}

void RectTransform::Describe(Fields<RectTransform>& i_Fields)
{
    // The base comes last, so that "Position" means the anchored one.
    i_Fields.Add("Anchor", &RectTransform::m_Anchors)
        .Add("Pivot", &RectTransform::m_Pivot)
        .Add("Position", &RectTransform::m_AnchoredPosition)
        .Add("Size", &RectTransform::m_SizeDelta)
        .Add("Margin", &RectTransform::m_Margin)
        .Add("Depth", &RectTransform::m_Depth)
        .Base<Transform>();
}

RectTransform* RectTransform::Of(const Component& i_Component)
{
    return Of(*i_Component.GetSceneObject());
}

RectTransform* RectTransform::Of(const SceneObject& i_Object)
{
    Transform* transform = i_Object.GetTransform();
    // The class is final, so an exact type match misses no subclass.
    return typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}

unsigned RectTransform::Revision()
{
    return *s_Revision;
}

void RectTransform::OnAfterLoad()
{
    Transform::OnAfterLoad();
    // Loaded fields have not been through the setters, so the rectangle is still to be worked out.
    place();
}

void RectTransform::SetSize(const Vector2& i_Size)
{
    SetSizeDelta(m_Anchors ? i_Size - anchorRect().Size() : i_Size);
}

Anchors RectTransform::GetAnchors() const
{
    if (m_Anchors)
        return *m_Anchors;
    // A size of 200 by 0 gives anchors from 0.5 to 0.5 across and from 0 to 1 upwards.
    const Vector2 reach(m_SizeDelta.x > 0.0f ? 0.0f : 0.5f, m_SizeDelta.y > 0.0f ? 0.0f : 0.5f);
    return {0.5f - reach, 0.5f + reach};
}

void RectTransform::SetAnchors(const Anchors& i_Anchors)
{
    // An unset pivot follows the anchors; pinning keeps it where it was when they change.
    pinDefaults();
    m_Anchors = i_Anchors;
    place();
}

void RectTransform::SetPivot(const Vector2& i_Pivot)
{
    m_Pivot = i_Pivot;
    place();
}

void RectTransform::SetAnchoredPosition(const Vector2& i_Position)
{
    m_AnchoredPosition = i_Position;
    place();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& i_Position)
{
    m_Depth = i_Position.z;
    SetAnchoredPosition(i_Position);
}

void RectTransform::SetSizeDelta(const Vector2& i_Size)
{
    // What has had a size must not start to stretch when it shrinks to nothing.
    if (m_SizeDelta != Vector2(0.0f))
        pinDefaults();
    m_SizeDelta = i_Size;
    place();
}

void RectTransform::SetOffsets(const Vector2& i_Min, const Vector2& i_Max)
{
    pinDefaults();
    m_SizeDelta = i_Max - i_Min;
    // With full stretch and a central pivot, offsets of 10 and -10 give a size delta of -20 and a
    // position of 10 - 20 * 0.5 = 0.
    SetAnchoredPosition(i_Min + m_SizeDelta * Pivot());
}

Canvas* RectTransform::RootCanvas() const
{
    Canvas* root = nullptr;
    for (const SceneObject* object = GetSceneObject(); object; object = object->Parent())
    {
        // The search goes on to the top, so the last canvas found is the outermost.
        if (Canvas* canvas = object->GetComponent<Canvas>())
            root = canvas;
    }
    return root;
}

Vector2 RectTransform::LocalToScreen(const Vector2& i_Point) const
{
    return MapPoint(localToScreen(), i_Point);
}

std::optional<Vector2> RectTransform::ScreenToLocal(const Vector2& i_Point) const
{
    return UnmapPoint(localToScreen(), i_Point);
}

bool RectTransform::ContainsScreenPoint(const Vector2& i_Point) const
{
    const std::optional<Vector2> point = ScreenToLocal(i_Point);
    return point && m_Rect.Contains(*point);
}

Rect RectTransform::ScreenRect() const
{
    return MapBounds(localToScreen(), m_Rect);
}

void RectTransform::SetCell(const std::optional<Rect>& i_Cell)
{
    if (std::exchange(m_Cell, i_Cell) != i_Cell)
        place();
}

void RectTransform::FitLength(int i_Axis, float i_Length)
{
    // Also makes sure that both optionals hold a value, since they are dereferenced below.
    pinDefaults();
    // Both anchors and the pivot meet at one point, so the length then grows from the middle
    // across, or downwards from the top.
    if (m_Anchors->Stretches(i_Axis))
        m_Anchors->Min[i_Axis] = m_Anchors->Max[i_Axis] = (*m_Pivot)[i_Axis] = i_Axis == 0 ? 0.5f : 1.0f;
    else if (m_SizeDelta[i_Axis] == i_Length)
        return;
    m_SizeDelta[i_Axis] = i_Length;
    place();
}

void RectTransform::OnLocalPositionSet()
{
    // The reverse of what place does, so that the next place puts the pivot back at this position.
    m_AnchoredPosition = Vector2(LocalPosition()) - anchorRect().PointAt(Pivot());
    m_Depth = LocalPosition().z;
}

void RectTransform::OnParentChanged()
{
    // The cell was measured in the old parent's space.
    m_Cell.reset();
    place();
}

Rect RectTransform::anchorRect() const
{
    const SceneObject* parentObject = GetSceneObject()->Parent();
    const RectTransform* parent = parentObject ? Of(*parentObject) : nullptr;
    // A cell replaces the parent's rectangle, and the margin is taken off whichever is used. Under
    // a plain transform, or none, the room starts as a default rectangle.
    const Rect room = Inset(m_Cell.value_or(parent ? parent->m_Rect : Rect()), m_Margin);
    const Anchors anchors = GetAnchors();
    return Rect::FromMinMax(room.PointAt(anchors.Min), room.PointAt(anchors.Max));
}

Matrix4 RectTransform::localToScreen() const
{
    const Canvas* canvas = RootCanvas();
    // Without a canvas, world units stand for pixels.
    return canvas ? canvas->WorldToScreen() * LocalToWorld() : LocalToWorld();
}

void RectTransform::pinDefaults()
{
    // Fixes the values that the getters derive at this moment, so that a later change of size
    // can't alter them.
    m_Pivot = Pivot();
    m_Anchors = GetAnchors();
}

void RectTransform::place()
{
    const Rect anchors = anchorRect();
    const Vector2 pivot = Pivot();
    PlaceLocally({anchors.PointAt(pivot) + m_AnchoredPosition, m_Depth});

    const Vector2 size = anchors.Size() + m_SizeDelta;
    // The pivot is the origin: a width of 100 with a pivot of 0.5 spans -50 to 50.
    const Rect rect = Rect::FromMinSize(-size * pivot, size);
    // A mere move ends here, because children are placed relative to this rectangle and move along
    // with the transform. The new rectangle must be stored before the loop, as children read it in
    // anchorRect.
    if (std::exchange(m_Rect, rect) == rect)
        return;
    ++*s_Revision;
    for (const SceneObject* child : GetSceneObject()->Children())
    {
        if (RectTransform* childRect = Of(*child))
            childRect->place();
    }
}

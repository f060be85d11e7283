#pragma once

#include "engine/core/math/Rect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Anchors.h"

#include <optional>
#include <span>

class Canvas;
class UiElement;

/// A transform that is also a rectangle, hung on its parent's by anchors. Its local position is where its pivot is;
/// setting either that or the anchored position moves the other.
class RectTransform final : public Transform
{
public:
    static void Describe(Fields<RectTransform>& i_Fields);

    /// Null when the object's transform is a plain one.
    static RectTransform* Of(const Component& i_Component);
    static RectTransform* Of(const SceneObject& i_Object);

    /// Counts the size changes of all rectangles, so that layout knows when it has settled.
    static unsigned Revision();

    void OnAfterLoad();

    /// In its own space, where the pivot is the origin.
    const Rect& GetRect() const { return m_Rect; }
    Vector2 Size() const { return m_Rect.Size(); }
    /// Makes the rectangle this large, whatever its anchors.
    void SetSize(const Vector2& i_Size);

    Anchors GetAnchors() const;
    void SetAnchors(const Anchors& i_Anchors);
    Vector2 AnchorMin() const { return GetAnchors().Min; }
    void SetAnchorMin(const Vector2& i_Min) { SetAnchors({i_Min, AnchorMax()}); }
    Vector2 AnchorMax() const { return GetAnchors().Max; }
    void SetAnchorMax(const Vector2& i_Max) { SetAnchors({AnchorMin(), i_Max}); }

    Vector2 Pivot() const { return m_Pivot ? *m_Pivot : GetAnchors().NaturalPivot(); }
    void SetPivot(const Vector2& i_Pivot);

    /// From the anchors to the pivot.
    const Vector2& AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(const Vector2& i_Position);
    Vector3 AnchoredPosition3D() const { return {m_AnchoredPosition, m_Depth}; }
    void SetAnchoredPosition3D(const Vector3& i_Position);

    /// The size beyond what the anchors span: the size itself on an axis that doesn't stretch.
    const Vector2& SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const Vector2& i_Size);

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    Vector2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * Pivot(); }
    void SetOffsetMin(const Vector2& i_Offset) { SetOffsets(i_Offset, OffsetMax()); }
    Vector2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsetMax(const Vector2& i_Offset) { SetOffsets(OffsetMin(), i_Offset); }
    void SetOffsets(const Vector2& i_Min, const Vector2& i_Max);

    /// How far in from the parent's left, bottom, right and top edges the anchors are measured.
    const Vector4& Margin() const { return m_Margin; }

    /// The outermost canvas on it or above it, if any.
    Canvas* RootCanvas() const;

    /// Screen points are pixels from the bottom left. These find the camera through the canvas.
    Vector2 LocalToScreen(const Vector2& i_Point) const;
    /// Nothing when the rectangle is seen edge on or has no scale.
    std::optional<Vector2> ScreenToLocal(const Vector2& i_Point) const;
    bool ContainsScreenPoint(const Vector2& i_Point) const;
    /// The upright rectangle of the screen that covers it.
    Rect ScreenRect() const;

    /// For layouts: the part of the parent, in the parent's space, that stands in for the whole of it.
    void SetCell(const std::optional<Rect>& i_Cell);
    /// For layouts: gives one axis (0 is x) a length of its own. Where it stretched, it now keeps to the top or middle.
    void FitLength(int i_Axis, float i_Length);

    /// Its enabled UI components, in creation order.
    std::span<UiElement* const> Elements() const { return m_Elements; }

protected:
    void OnLocalPositionSet() override;
    void OnParentChanged() override;

private:
    friend class UiElement;

    Rect anchorRect() const;
    Matrix4 localToScreen() const;
    void pinDefaults();
    void place();

    std::optional<Anchors> m_Anchors; ///< Unset: centred on an axis that has a size, stretched on one that has none.
    std::optional<Vector2> m_Pivot;
    Vector2 m_AnchoredPosition{0.0f};
    Vector2 m_SizeDelta{0.0f};
    Vector4 m_Margin{0.0f};
    float m_Depth = 0.0f; ///< The local z.

    Rect m_Rect;
    std::optional<Rect> m_Cell;
    std::vector<UiElement*> m_Elements;
};

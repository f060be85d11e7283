#pragma once

#include "engine/ui/Graphic.h"

/// Dims its rectangle and stops every touch, except in a rounded hole that follows a target on any canvas. A target
/// in a scroll view is kept in view.
class HighlightMask : public Graphic
{
public:
    static void Describe(Fields<HighlightMask>& i_Fields);

    HighlightMask();

    Handle<RectTransform> Target() const { return m_Target; }
    /// Without a target there is no hole.
    void SetTarget(Handle<RectTransform> i_Target) { m_Target = i_Target; }

    void Arrange(RectTransform& o_Rect) override;
    void Draw(const RectTransform& i_Rect, UiPainter& o_Painter) override;
    bool Blocks(const Vector2& i_Point) const override;

private:
    /// In the mask's own space, without the padding.
    std::optional<Rect> targetRect() const;

    Handle<RectTransform> m_Target;
    Handle<RectTransform> m_Follower; ///< A child that is kept over the hole, to carry a frame or a pointing hand.
    float m_Padding = 14.0f;
    float m_CornerRadius = 36.0f;
};

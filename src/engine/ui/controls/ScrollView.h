#pragma once

#include "engine/ui/RectClip.h"
#include "engine/ui/events/PointerHandlers.h"

/// A clipped window on a larger rectangle, which a finger drags and flings, and which springs back from its ends. It
/// runs on real time.
class ScrollView : public RectClip, public IDragHandler
{
public:
    static void Describe(Fields<ScrollView>& i_Fields);

    /// Its first child, unless another descendant is named.
    RectTransform* Content() const;

    /// From 0 (the content's left or bottom end shows) to 1 (its right or top end).
    Vector2 NormalizedPosition() const;
    /// These bring the layout up to date first, and stop any glide.
    void SetHorizontalNormalizedPosition(float i_Position) { setNormalizedPosition(0, i_Position); }
    void SetVerticalNormalizedPosition(float i_Position) { setNormalizedPosition(1, i_Position); }

    /// Scrolls as little as it takes to bring a descendant wholly into the window.
    void Reveal(const RectTransform& i_Item);

    /// Canvas units a second.
    const Vector2& Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = Vector2(0.0f); }

    void OnDisabled() override;
    void OnLateFrame() override;
    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& i_Event) override;
    void OnDrag(const PointerEvent& i_Event) override;
    void OnEndDrag(const PointerEvent& i_Event) override;

private:
    /// The content's anchored positions between which it covers the window.
    Rect travel(const RectTransform& i_Content) const;
    void moveTo(RectTransform& o_Content, const Vector2& i_Position) const;
    void setNormalizedPosition(int i_Axis, float i_Position);
    void glide(RectTransform& o_Content, float i_Seconds);

    Handle<RectTransform> m_Content;
    bool m_IsHorizontal = false;
    bool m_IsVertical = true;

    std::optional<int> m_Finger;
    Vector2 m_GrabPoint{0.0f};
    Vector2 m_GrabPosition{0.0f};
    Vector2 m_LastPosition{0.0f};
    Vector2 m_Velocity{0.0f};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

class UiPainter;
struct UiState;

/// A component that takes part in a canvas's layout, drawing or hit testing while it is enabled. Its object needs a
/// RectTransform. A subclass that overrides `OnEnabled` or `OnDisabled` calls the base.
class UiElement : public Component
{
public:
    ~UiElement() override;

    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnValidate() override;

    RectTransform* GetRectTransform() const { return RectTransform::Of(*this); }

    /// Sizes and places rectangles. Runs every frame, children first, until nothing changes.
    virtual void Arrange(RectTransform& /*o_Rect*/) {}

    /// Changes what its own object and all below it inherit.
    virtual void Influence(const RectTransform& /*i_Rect*/, UiState& /*o_State*/) const {}

    /// Draws in the rectangle's space, below its object's children.
    virtual void Draw(const RectTransform& /*i_Rect*/, UiPainter& /*o_Painter*/) {}

    /// Whether it stops a touch at a point inside its rectangle, given in the rectangle's space.
    virtual bool Blocks(const Vector2& /*i_Point*/) const { return false; }

private:
    void leave();

    Handle<RectTransform> m_Joined;
};

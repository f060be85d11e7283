#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/UiElement.h"

/// Gives each active child a cell. The child's own anchors, margin and position then place it in that cell, as they
/// would in a parent.
class LayoutGroup : public UiElement
{
public:
    static void Describe(Fields<LayoutGroup>& i_Fields);

    void Arrange(RectTransform& o_Rect) final;

protected:
    /// The one that it grows along: 0 is x.
    virtual int Axis() const = 0;
    /// The length that the children need along that axis, padding aside.
    virtual float Measure(std::span<RectTransform* const> i_Children, const Vector2& i_Room) const = 0;
    virtual void Place(std::span<RectTransform* const> i_Children, const Rect& i_Area) const = 0;

    eAlign m_Alignment = eAlign::Center;
    Vector2 m_Spacing{0.0f};
    bool m_Fit = false; ///< Makes its own rectangle as long as the children need.

private:
    Vector4 m_Padding{0.0f};
    std::vector<RectTransform*> m_Children; ///< Only its storage lasts between calls.
};

/// Tells the parent's layout how to treat this object.
class LayoutElement : public Component
{
public:
    static void Describe(Fields<LayoutElement>& i_Fields);

    bool IsIgnored = false; ///< Gets no cell: it is anchored to the whole parent.
    float Weight = 1.0f;    ///< Its share of a row's or a column's spare room, when it stretches.
};

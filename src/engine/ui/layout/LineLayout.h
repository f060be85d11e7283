#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Children one after another. Each cell spans the whole line across; along it, a child with a size gets that much,
/// and those that stretch share what is left.
class LineLayout : public LayoutGroup
{
protected:
    explicit LineLayout(int i_Axis) : m_Axis(i_Axis) {}

    int Axis() const override { return m_Axis; }
    float Measure(std::span<RectTransform* const> i_Children, const Vector2& i_Room) const override;
    void Place(std::span<RectTransform* const> i_Children, const Rect& i_Area) const override;

private:
    int m_Axis;
};

/// From left to right.
class RowLayout : public LineLayout
{
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout
{
public:
    ColumnLayout() : LineLayout(1) {}
};

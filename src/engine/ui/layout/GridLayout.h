#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Equal cells in rows, from the top left.
class GridLayout : public LayoutGroup
{
public:
    static void Describe(Fields<GridLayout>& i_Fields);

    GridLayout() { m_Alignment = eAlign::Top; }

protected:
    int Axis() const override { return 1; }
    float Measure(std::span<RectTransform* const> i_Children, const Vector2& i_Room) const override;
    void Place(std::span<RectTransform* const> i_Children, const Rect& i_Area) const override;

private:
    int columnsIn(float i_Width) const;

    Vector2 m_CellSize{200.0f};
    int m_Columns = 0; ///< 0 is as many as fit.
};

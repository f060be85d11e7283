/*
 * Lays children out in equal cells, row by row downwards. Measure and Place both take their column
 * count from columnsIn, so the measured height agrees with the rows placed as long as both get the
 * same width.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(GridLayout);

void GridLayout::Describe(Fields<GridLayout>& i_Fields)
{
    i_Fields.Base<LayoutGroup>().Add("CellSize", &GridLayout::m_CellSize).Add("Columns", &GridLayout::m_Columns);
}

float GridLayout::Measure(std::span<RectTransform* const> i_Children, const Vector2& i_Room) const
{
    const int columns = columnsIn(i_Room.x);
    // Rounds up: 7 children in 3 columns make 3 rows.
    const int rows = (int(i_Children.size()) + columns - 1) / columns;
    // The last row has no spacing after it; without children the clamp turns the negative result
    // into 0.
    return std::max(float(rows) * (m_CellSize.y + m_Spacing.y) - m_Spacing.y, 0.0f);
}

void GridLayout::Place(std::span<RectTransform* const> i_Children, const Rect& i_Area) const
{
    const int columns = columnsIn(i_Area.width);
    const Vector2 step = m_CellSize + m_Spacing;
    const Vector2 block(float(columns) * step.x - m_Spacing.x, Measure(i_Children, i_Area.Size()));
    // The lower left corner of the top left cell. Rows go down from here because y grows upwards.
    const Vector2 first = i_Area.Min() + (i_Area.Size() - block) * AlignmentFractions(m_Alignment) +
                          Vector2(0.0f, block.y - m_CellSize.y);
    for (int i = 0; i < int(i_Children.size()); ++i)
        i_Children[i]->SetCell(Rect::FromMinSize(first + Vector2(i % columns, -(i / columns)) * step, m_CellSize));
}

int GridLayout::columnsIn(float i_Width) const
{
    constexpr float slack = 0.01f;
    // One more spacing on the width lets every cell count with its own: 620 wide, with cells of
    // 200 and spacing of 10, is 630 / 210, so 3 columns. The slack keeps rounding from losing the
    // last one.
    const float fitting = Math::SafeDivide(i_Width + m_Spacing.x + slack, m_CellSize.x + m_Spacing.x);
    return m_Columns > 0 ? m_Columns : std::max(Math::FloorToInt(fitting), 1);
}

/*
 * Places children along one axis, which the row and the column differ in. Fixed lengths and
 * spacing are summed first; what is left is shared by weight among the children that stretch, or
 * else shifts the whole line by its alignment.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(RowLayout);
REGISTER_TYPE(ColumnLayout);

namespace
{
float OwnLength(const RectTransform& i_Child, int i_Axis)
{
    // Margins count even for a child that stretches, because the cell has to hold them too.
    return InsetSize(i_Child.Margin())[i_Axis] +
           (i_Child.GetAnchors().Stretches(i_Axis) ? 0.0f : i_Child.SizeDelta()[i_Axis]);
}

float WeightOf(const RectTransform& i_Child, int i_Axis)
{
    if (!i_Child.GetAnchors().Stretches(i_Axis))
        return 0.0f;
    const auto* element = i_Child.GetComponent<LayoutElement>();
    return element ? element->Weight : 1.0f;
}
}

float LineLayout::Measure(std::span<RectTransform* const> i_Children, const Vector2&) const
{
    // Starting one spacing short leaves gaps only between children: 100 and 50 with spacing 10
    // make 160.
    float length = i_Children.empty() ? 0.0f : -m_Spacing[m_Axis];
    for (const RectTransform* child : i_Children)
        length += OwnLength(*child, m_Axis) + m_Spacing[m_Axis];
    return length;
}

void LineLayout::Place(std::span<RectTransform* const> i_Children, const Rect& i_Area) const
{
    float weights = 0.0f;
    for (const RectTransform* child : i_Children)
        weights += WeightOf(*child, m_Axis);
    const float spare = i_Area.Size()[m_Axis] - Measure(i_Children, i_Area.Size());
    // With 300 to spare and weights 1 and 2, the share is 100 and the two gain 100 and 200. An
    // overfull line shares nothing, so no child shrinks.
    const float share = Math::SafeDivide(std::max(spare, 0.0f), weights);

    // Distances run from the left of a row and from the top of a column.
    const Vector2 align = AlignmentFractions(m_Alignment);
    // Zero once the stretching children have taken all the spare room. In an overfull line it can
    // be negative, and the alignment then decides which end sticks out.
    float distance = (spare - share * weights) * (m_Axis == 0 ? align.x : 1.0f - align.y);
    for (RectTransform* child : i_Children)
    {
        const float length = OwnLength(*child, m_Axis) + share * WeightOf(*child, m_Axis);
        child->SetCell(m_Axis == 0 ? Rect{i_Area.x + distance, i_Area.y, length, i_Area.height}
                                   : Rect{i_Area.x, i_Area.YMax() - distance - length, i_Area.width, length});
        distance += length + m_Spacing[m_Axis];
    }
}

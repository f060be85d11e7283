#pragma once

#include "engine/core/math/Rect.h"

#include <boost/describe/enum.hpp>

enum class eAlign
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
BOOST_DESCRIBE_ENUM(eAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that goes to the left of the content, and below it.
constexpr Vector2 AlignmentFractions(eAlign i_Align)
{
    const int column = int(i_Align) % 3;
    const int row = int(i_Align) / 3; // From the top.
    return {float(column) * 0.5f, 1.0f - float(row) * 0.5f};
}

/// Insets are left, bottom, right, top.
constexpr Rect Inset(const Rect& i_Rect, const Vector4& i_Insets)
{
    return Rect::FromMinMax(i_Rect.Min() + Vector2(i_Insets.x, i_Insets.y),
                            i_Rect.Max() - Vector2(i_Insets.z, i_Insets.w));
}

/// The width and height that insets take up.
constexpr Vector2 InsetSize(const Vector4& i_Insets)
{
    return {i_Insets.x + i_Insets.z, i_Insets.y + i_Insets.w};
}

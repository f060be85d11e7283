#pragma once

#include "engine/core/math/Vector.h"

/// An upright rectangle, given by its bottom left corner and its size.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(const Vector2& i_Min, const Vector2& i_Max)
    {
        return {i_Min.x, i_Min.y, i_Max.x - i_Min.x, i_Max.y - i_Min.y};
    }
    static constexpr Rect FromMinSize(const Vector2& i_Min, const Vector2& i_Size)
    {
        return {i_Min.x, i_Min.y, i_Size.x, i_Size.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return PointAt({0.5f, 0.5f}); }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }

    /// The point at fractions of the width and the height.
    constexpr Vector2 PointAt(const Vector2& i_Fraction) const
    {
        return {x + width * i_Fraction.x, y + height * i_Fraction.y};
    }

    /// The left and bottom edges belong to the rectangle; the right and top ones don't.
    constexpr bool Contains(const Vector2& i_Point) const
    {
        return i_Point.x >= x && i_Point.x < XMax() && i_Point.y >= y && i_Point.y < YMax();
    }

    /// What both cover; empty when they are apart.
    Rect Intersection(const Rect& i_Other) const
    {
        const Vector2 min = glm::max(Min(), i_Other.Min());
        return FromMinMax(min, glm::max(min, glm::min(Max(), i_Other.Max())));
    }

    /// The smallest rectangle that covers both.
    Rect Union(const Rect& i_Other) const
    {
        return FromMinMax(glm::min(Min(), i_Other.Min()), glm::max(Max(), i_Other.Max()));
    }

    bool Overlaps(const Rect& i_Other) const { return !Intersection(i_Other).IsEmpty(); }

    /// Grown by the margin on every side.
    Rect Expanded(const Vector2& i_Margin) const { return FromMinMax(Min() - i_Margin, Max() + i_Margin); }

    bool operator==(const Rect&) const = default;
};

#pragma once

#include "engine/core/math/Vector.h"

/// A box along the axes. It starts empty and grows round what it is given.
struct Bounds
{
    Vector3 Min{Math::Infinity};
    Vector3 Max{-Math::Infinity};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Center() const { return IsEmpty() ? Zero : (Min + Max) * 0.5f; }
    Vector3 Size() const { return IsEmpty() ? Zero : Max - Min; }

    /// Each of the index's three low bits picks an end of one axis.
    Vector3 Corner(int i_Index) const
    {
        return {i_Index & 1 ? Max.x : Min.x, i_Index & 2 ? Max.y : Min.y, i_Index & 4 ? Max.z : Min.z};
    }

    void Add(const Vector3& i_Point)
    {
        Min = glm::min(Min, i_Point);
        Max = glm::max(Max, i_Point);
    }

    void Add(const Bounds& i_Other)
    {
        Min = glm::min(Min, i_Other.Min);
        Max = glm::max(Max, i_Other.Max);
    }

    /// The box round this one after it has been moved, turned and scaled.
    Bounds Transformed(const Matrix4& i_Matrix) const;

    /// False only when the box lies wholly outside the view.
    bool MayBeSeen(const Matrix4& i_ViewProjection) const;
};

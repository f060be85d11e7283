/*
 * Carries points between a rectangle's plane and a matrix's target, dividing by w for perspective;
 * bounds come from the four mapped corners.
 */
#include "engine/ui/PlaneMapping.h"

Vector2 MapPoint(const Matrix4& i_Matrix, const Vector2& i_Point)
{
    // The third column is left out because z is 0.
    const Vector4 mapped = i_Matrix[0] * i_Point.x + i_Matrix[1] * i_Point.y + i_Matrix[3];
    // Holding w above zero keeps a point behind the eye from being mirrored to the front.
    return Vector2(mapped) / std::max(mapped.w, Math::Epsilon);
}

std::optional<Vector2> UnmapPoint(const Matrix4& i_Matrix, const Vector2& i_Point)
{
    const auto column = [&](int i_Index) {
        return glm::dvec3(i_Matrix[i_Index].x, i_Matrix[i_Index].y, i_Matrix[i_Index].w);
    };
    // Without z the mapping is a 3 by 3 matrix, which can be inverted.
    const glm::dmat3 mapping(column(0), column(1), column(3));
    if (std::abs(glm::determinant(mapping)) < 1e-12)
        return std::nullopt;
    const glm::dvec3 point = glm::inverse(mapping) * glm::dvec3(i_Point, 1.0);
    // This z is the inverse of the forward w, so it is positive just for points ahead of the eye.
    return point.z > 0.0 ? std::optional(Vector2(point / point.z)) : std::nullopt;
}

Rect MapBounds(const Matrix4& i_Matrix, const Rect& i_Rect)
{
    Vector2 min(Math::Infinity);
    Vector2 max(-Math::Infinity);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)})
    {
        const Vector2 point = MapPoint(i_Matrix, i_Rect.PointAt(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

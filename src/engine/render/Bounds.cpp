/*
 * Transforms a box and tests it against the sides of the view, in both cases from its centre and
 * half size.
 */
#include "engine/render/Bounds.h"

Bounds Bounds::Transformed(const Matrix4& i_Matrix) const
{
    // An empty box reports a zero centre and size, so without this it would come back as a single
    // point.
    if (IsEmpty())
        return {};
    const Vector3 center = TransformPoint(i_Matrix, Center());
    Vector3 reach = Zero;
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vector3(i_Matrix[axis])) * (Size()[axis] * 0.5f);
    return {center - reach, center + reach};
}

bool Bounds::MayBeSeen(const Matrix4& i_ViewProjection) const
{
    if (IsEmpty())
        return false;
    const Matrix4 rows = glm::transpose(i_ViewProjection);
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f})
        {
            const Vector4 plane = rows[3] + side * rows[axis];
            // The second term adds the reach of the corner furthest inside this plane; if even
            // that is negative, the whole box is outside. A box near a corner of the view may pass
            // without being visible.
            if (Dot(plane, Vector4(Center(), 1.0f)) + Dot(glm::abs(Vector3(plane)), Size() * 0.5f) < 0.0f)
                return false;
        }
    return true;
}

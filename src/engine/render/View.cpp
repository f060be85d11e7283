/*
 * Builds the matrices that take world space to the picture, and measures sizes in it.
 */
#include "engine/render/View.h"

#include "engine/core/data/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

void Projection::Describe(Fields<Projection>& i_Fields)
{
    i_Fields.Add("IsOrthographic", &Projection::IsOrthographic)
        .Add("FieldOfView", &Projection::FieldOfView)
        .Add("OrthographicSize", &Projection::OrthographicSize)
        .Add("NearClip", &Projection::NearClip)
        .Add("FarClip", &Projection::FarClip);
}

Matrix4 Projection::Matrix(float i_Aspect) const
{
    // Limits keep the matrix finite for any ordinary settings: a perspective near plane stays
    // above 0, and far is at least near + 1, so near 5 with far 2 gives 6. An orthographic near
    // plane may be 0 or negative.
    constexpr float Smallest = 1e-3f;
    const float aspect = std::max(i_Aspect, Smallest);
    const float near = IsOrthographic ? NearClip : std::max(NearClip, Smallest);
    const float far = std::max(FarClip, near + 1.0f);
    if (!IsOrthographic)
        return glm::perspectiveLH_NO(Math::Clamp(FieldOfView, 1.0f, 179.0f) * Math::DegToRad, aspect, near, far);
    const float top = std::max(OrthographicSize, Smallest);
    return glm::orthoLH_NO(-top * aspect, top * aspect, -top, top, near, far);
}

View View::From(const Vector3& i_Position, const Quaternion& i_Rotation, const Projection& i_Projection, float i_Aspect)
{
    // The translation acts on a point first, then the inverse rotation, which puts the eye at the
    // origin looking along +Z.
    const Matrix4 worldToEye = glm::translate(glm::mat4_cast(Inverse(i_Rotation)), -i_Position);
    return {i_Position, i_Rotation, i_Projection.Matrix(i_Aspect) * worldToEye, i_Projection.IsOrthographic};
}

float View::HeightShare(const Vector3& i_Centre, float i_Radius) const
{
    // Past this test w is positive in a perspective view, so the divisions below are sound. A ball
    // of radius 1 at depth 10 with a 90 degree lens spans -0.1 to 0.1, a share of 0.1.
    if (!IsOrthographic && DepthOf(i_Centre) <= i_Radius)
        return Math::Infinity;
    const Vector3 up = Rotation * Up * i_Radius;
    const Vector4 top = ViewProjection * Vector4(i_Centre + up, 1.0f);
    const Vector4 bottom = ViewProjection * Vector4(i_Centre - up, 1.0f);
    // Heights in the picture run from -1 to 1.
    return std::abs(top.y / top.w - bottom.y / bottom.w) * 0.5f;
}

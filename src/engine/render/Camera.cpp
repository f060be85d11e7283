/*
 * Keeps a camera's settings and converts points between world, viewport and screen. Enabling a
 * camera adds it to the list in Graphics, from which Main picks. The screen conversions are the
 * viewport ones scaled by the pixel size, and both directions rely on HalfViewSize for the extent
 * of the view at a depth.
 */
#include "engine/render/Camera.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/Transform.h"

namespace
{
/// Half the width and the height of what is seen at a depth.
Vector2 HalfViewSize(const Projection& i_Projection, float i_Aspect, float i_Depth)
{
    // These two entries scale the view to the range from -1 to 1, so dividing by them gives its
    // half size. With 0.5 and 1, that is 20 by 10 at depth 10 in perspective, and 2 by 1 at any
    // depth when orthographic.
    const Matrix4 lens = i_Projection.Matrix(i_Aspect);
    return (i_Projection.IsOrthographic ? 1.0f : i_Depth) / Vector2(lens[0].x, lens[1].y);
}
}

REGISTER_TYPE(Camera);

void Camera::Describe(Fields<Camera>& i_Fields)
{
    i_Fields.Add("m_Projection", &Camera::m_Projection)
        .Add("m_CullingMask", &Camera::m_CullingMask)
        .Add("m_Depth", &Camera::m_Depth)
        .Add("m_Background", &Camera::m_Background)
        .Add("m_BackgroundColor", &Camera::m_BackgroundColor)
        .Add("m_TargetTexture", &Camera::m_TargetTexture);
}

Camera* Camera::Main()
{
    // Taking the first match gives the least depth only because the list is expected in rising
    // order of depth.
    for (Camera* camera : Graphics::Cameras())
        if (!camera->m_TargetTexture)
            return camera;
    return nullptr;
}

void Camera::OnEnabled()
{
    Graphics::AddCamera(*this);
}

void Camera::OnDisabled()
{
    Graphics::RemoveCamera(*this);
}

Vector2 Camera::PixelSize() const
{
    return m_TargetTexture ? m_TargetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const
{
    return Math::SafeDivide(PixelSize().x, PixelSize().y, 1.0f);
}

View Camera::GetView() const
{
    View view = View::From(GetTransform()->Position(), GetTransform()->Rotation(), m_Projection, Aspect());
    view.CullingMask = CullingMask();
    return view;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& i_Point) const
{
    const Vector3 local = Inverse(GetTransform()->Rotation()) * (i_Point - GetTransform()->Position());
    // The right edge divides to 1 and maps to 1 * 0.5 + 0.5 = 1, the middle to 0.5. Behind the
    // camera z is negative, and in perspective x and y come out mirrored, so callers must check z
    // first.
    return {SafeDivide(Vector2(local), HalfViewSize(m_Projection, Aspect(), local.z)) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& i_Point) const
{
    return WorldToViewportPoint(i_Point) * Vector3(PixelSize(), 1.0f);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& i_Point) const
{
    // In perspective a z of 0 makes the half size zero, so every such point lands on the camera's
    // own position.
    const Vector2 across = (Vector2(i_Point) * 2.0f - 1.0f) * HalfViewSize(m_Projection, Aspect(), i_Point.z);
    return GetTransform()->Position() + GetTransform()->Rotation() * Vector3(across, i_Point.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& i_Point) const
{
    return ViewportToWorldPoint(SafeDivide(i_Point, Vector3(PixelSize(), 1.0f)));
}

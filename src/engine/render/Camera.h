#pragma once

#include "engine/core/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

class RenderTexture;

/// What a camera draws behind everything else.
enum class eBackground
{
    Sky,
    Color,
    Keep ///< What earlier cameras drew.
};
BOOST_DESCRIBE_ENUM(eBackground, Sky, Color, Keep)

/// Draws the layers of its mask to the screen or into a texture, looking along its object's forward axis. Screen
/// points are pixels from the bottom left, with z in metres ahead of the camera; viewport points run from 0 to 1.
class Camera : public Component
{
public:
    static void Describe(Fields<Camera>& i_Fields);

    /// The enabled camera of least depth that draws to the screen.
    static Camera* Main();

    void OnEnabled() override;
    void OnDisabled() override;

    float FieldOfView() const { return m_Projection.FieldOfView; }
    void SetFieldOfView(float i_Degrees) { m_Projection.FieldOfView = i_Degrees; }
    bool IsOrthographic() const { return m_Projection.IsOrthographic; }
    void SetOrthographic(bool i_IsOrthographic) { m_Projection.IsOrthographic = i_IsOrthographic; }
    const Projection& GetProjection() const { return m_Projection; }
    void SetProjection(const Projection& i_Projection) { m_Projection = i_Projection; }

    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask i_Mask) { m_CullingMask = i_Mask; }

    /// Cameras draw in rising order of depth, those with a texture first.
    float Depth() const { return m_Depth; }
    void SetDepth(float i_Depth) { m_Depth = i_Depth; }

    eBackground Background() const { return m_Background; }
    void SetBackground(eBackground i_Background) { m_Background = i_Background; }
    const Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& i_Color) { m_BackgroundColor = i_Color; }

    Handle<RenderTexture> TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(Handle<RenderTexture> i_Texture) { m_TargetTexture = i_Texture; }

    Vector2 PixelSize() const;
    float Aspect() const;
    View GetView() const;
    Matrix4 ViewProjection() const { return GetView().ViewProjection; }

    Vector3 WorldToViewportPoint(const Vector3& i_Point) const;
    Vector3 WorldToScreenPoint(const Vector3& i_Point) const;
    Vector3 ViewportToWorldPoint(const Vector3& i_Point) const;
    Vector3 ScreenToWorldPoint(const Vector3& i_Point) const;

private:
    Projection m_Projection;
    LayerMask m_CullingMask = LayerMask::Everything();
    float m_Depth = 0.0f;
    eBackground m_Background = eBackground::Sky;
    Color m_BackgroundColor = Color::Black;
    Handle<RenderTexture> m_TargetTexture;
};

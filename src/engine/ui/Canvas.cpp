/*
 * Keeps a canvas listed with the UI system while it is enabled, and sizes a root canvas to fill
 * the screen or its camera's view. FitToScreen does the sizing and runs again when the mode or the
 * camera changes. A canvas in camera mode that has no camera is treated as an overlay throughout.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

REGISTER_TYPE(Canvas);

void Canvas::Describe(Fields<Canvas>& i_Fields)
{
    i_Fields.Add("Mode", &Canvas::m_Mode)
        .Add("Camera", &Canvas::m_Camera)
        .Add("PlaneDistance", &Canvas::m_PlaneDistance)
        .Add("SortOrder", &Canvas::m_SortOrder)
        .Add("FacesCamera", &Canvas::m_FacesCamera);
}

void Canvas::OnEnabled()
{
    UiElement::OnEnabled();
    UiSystem::Get().Add(*this);
    FitToScreen();
}

void Canvas::OnDisabled()
{
    UiSystem::Get().Remove(*this);
    UiElement::OnDisabled();
}

void Canvas::SetMode(eCanvasMode i_Mode)
{
    m_Mode = i_Mode;
    FitToScreen();
}

void Canvas::SetCamera(Handle<Camera> i_Camera)
{
    m_Camera = i_Camera;
    FitToScreen();
}

bool Canvas::IsOverlay() const
{
    return m_Mode == eCanvasMode::Overlay || (m_Mode == eCanvasMode::Camera && !m_Camera);
}

bool Canvas::IsRoot() const
{
    const RectTransform* rect = GetRectTransform();
    return rect && rect->RootCanvas() == this;
}

float Canvas::ScaleFactor() const
{
    const RectTransform* rect = GetRectTransform();
    // The root decides, so nested canvases share its scale.
    const Canvas* root = rect ? rect->RootCanvas() : this;
    const auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler && root->m_Mode != eCanvasMode::World ? scaler->ScaleFor(root->pixelSize()) : 1.0f;
}

Matrix4 Canvas::WorldToScreen() const
{
    const Camera* camera = viewer();
    // An overlay's world units are pixels already.
    return camera ? WorldToScreen(*camera) : Matrix4(1.0f);
}

Matrix4 Canvas::WorldToScreen(const Camera& i_Camera)
{
    const Vector2 half = i_Camera.PixelSize() / 2.0f;
    // Maps -1 to 1 onto the pixels: at a width of 800, -1 becomes 0 and 1 becomes 800.
    return ComposeMatrix({half, 0.0f}, Identity, {half, 1.0f}) * i_Camera.ViewProjection();
}

void Canvas::FitToScreen()
{
    // Comes before the return below, so that world and nested canvases turn too.
    if (m_FacesCamera && viewer())
        GetTransform()->SetRotation(viewer()->GetTransform()->Rotation());
    if (m_Mode == eCanvasMode::World || !IsRoot())
        return;

    const Vector2 pixels = pixelSize();
    const float pixelsPerUnit = ScaleFactor();
    Vector3 position(pixels / 2.0f, 0.0f);
    Quaternion rotation = Identity;
    float scale = pixelsPerUnit;
    if (!IsOverlay())
    {
        const Projection& lens = m_Camera->GetProjection();
        // Half the height in view at the plane's distance: a field of view of 60 degrees at
        // distance 10 gives about 5.77.
        const float halfHeight = lens.IsOrthographic
                                     ? lens.OrthographicSize
                                     : m_PlaneDistance * std::tan(lens.FieldOfView * Math::DegToRad / 2.0f);
        rotation = m_Camera->GetTransform()->Rotation();
        position = m_Camera->GetTransform()->Position() + rotation * Forward * m_PlaneDistance;
        // World units per pixel: an orthographic size of 5 over 1000 pixels makes 0.01.
        scale *= Math::SafeDivide(2.0f * halfHeight, pixels.y);
    }

    RectTransform& rect = *GetRectTransform();
    rect.SetAnchors({});
    rect.SetPivot(Vector2(0.5f));
    // At scale 2, 1920 pixels are 960 units, which the scale below brings back to full width.
    rect.SetSizeDelta(pixels / pixelsPerUnit);
    rect.SetPose(position, rotation);
    // Divides out the parent's scale, so that the world scale comes out as intended.
    rect.SetLocalScale(SafeDivide(Vector3(scale), rect.Parent() ? rect.Parent()->WorldScale() : One));
}

const Camera* Canvas::viewer() const
{
    // A world canvas falls back on the main camera when it has none. The result may be null, which
    // callers check.
    return IsOverlay() ? nullptr : m_Camera ? m_Camera.Get() : Camera::Main();
}

Vector2 Canvas::pixelSize() const
{
    return m_Mode == eCanvasMode::Camera && m_Camera ? m_Camera->PixelSize() : Screen::Size();
}

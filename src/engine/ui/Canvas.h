#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/UiElement.h"

class Camera;

enum class eCanvasMode
{
    Overlay, ///< Over everything; its world space is screen pixels.
    Camera,  ///< Fills the view of its camera, which draws it. Without a camera it is an overlay.
    World    ///< Stands in the scene. It takes touches only when it is given a camera.
};
BOOST_DESCRIBE_ENUM(eCanvasMode, Overlay, Camera, World)

/// The root of a tree of rectangles, which are drawn in hierarchy order. A canvas inside another is just part of it.
class Canvas : public UiElement
{
public:
    static constexpr int ExecutionOrder = -800;

    static void Describe(Fields<Canvas>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    eCanvasMode Mode() const { return m_Mode; }
    void SetMode(eCanvasMode i_Mode);
    Handle<Camera> GetCamera() const { return m_Camera; }
    void SetCamera(Handle<Camera> i_Camera);
    bool IsOverlay() const;
    bool IsRoot() const;

    /// Higher is drawn later and touched first, among overlays or among the canvases of one camera.
    int SortOrder() const { return m_SortOrder; }
    void SetSortOrder(int i_Order) { m_SortOrder = i_Order; }

    /// Screen pixels to a canvas unit, as its CanvasScaler gives them; 1 without one.
    float ScaleFactor() const;

    /// From world space to screen pixels, with perspective.
    Matrix4 WorldToScreen() const;
    static Matrix4 WorldToScreen(const Camera& i_Camera);

    /// Makes the rectangle of a root canvas cover the screen. One that stands in the world at most turns to the camera.
    void FitToScreen();

private:
    const Camera* viewer() const;
    Vector2 pixelSize() const;

    eCanvasMode m_Mode = eCanvasMode::Overlay;
    Handle<Camera> m_Camera;
    float m_PlaneDistance = 10.0f; ///< Metres ahead of the camera.
    int m_SortOrder = 0;
    bool m_FacesCamera = false; ///< In the world, however its parent turns.
};

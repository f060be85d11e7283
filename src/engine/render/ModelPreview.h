#pragma once

#include "engine/core/Handle.h"
#include "engine/render/texture/Bitmap.h"

class Camera;
class SceneObject;

/// Pictures a model by itself, as it is posed now, framed so that its meshes just fit.
struct ModelPreview
{
    /// Empty, with an error logged, when there is no GL or the size is out of range. A model with nothing to show
    /// gives the background alone.
    Bitmap Render(SceneObject& i_Model) const;

    /// Optional: lends its field of view, its culling mask and the `OutlineEffect` beside it.
    Handle<Camera> RenderCamera;

    Vector2Int Size{256};
    bool IsTransparent = false;
    Color BackgroundColor{0.3f, 0.3f, 0.3f};

    bool IsOrthographic = true;
    float FieldOfView = 30.0f;
    Vector3 ViewDirection{-1.0f, -1.0f, -1.0f};
    Vector3 UpDirection = Up;
    Vector2 PanOffset{0.0f}; ///< Moves the model right and up, in fractions of the picture.
    float ZoomLevel = 0.0f;  ///< Each 1 doubles the model's size.
    float Margin = 0.04f;    ///< The fraction of the picture left free on each side.
};

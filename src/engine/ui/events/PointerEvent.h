#pragma once

#include "engine/core/Handle.h"
#include "engine/core/math/Vector.h"

class Camera;
class SceneObject;

/// One finger, as the UI's handlers see it. Positions are screen pixels from the bottom left.
struct PointerEvent
{
    int PointerId = 0; ///< The touch's finger id.
    Vector2 Position{0.0f};
    Vector2 Delta{0.0f};
    Vector2 PressPosition{0.0f};
    Handle<SceneObject> Target; ///< What the finger came down on; the handler is on it or above it.
    Handle<Camera> PressCamera; ///< Empty on an overlay.
    bool IsDragging = false;
};

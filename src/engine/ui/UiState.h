#pragma once

#include "engine/core/math/Rect.h"

#include <optional>

/// What a rectangle inherits on the way down from its canvas.
struct UiState
{
    Matrix4 ToCanvas{1.0f};
    std::optional<Rect> Clip; ///< In the canvas's space.
    float Alpha = 1.0f;
    float Desaturation = 0.0f;
    bool BlocksTouches = true;
    bool IsInteractable = true;
    Vector2 ContentShift{0.0f}; ///< Moves this object's text and children.
};

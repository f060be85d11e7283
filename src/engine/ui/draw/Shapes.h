#pragma once

#include "engine/core/math/Rect.h"

#include <array>

inline constexpr int CornerSteps = 7;

/// The outline of a rectangle with round corners, clockwise from the bottom left one: CornerSteps + 1 points for each.
std::array<Vector2, 4 * (CornerSteps + 1)> RoundedOutline(const Rect& i_Rect, float i_Radius);

/// The largest rectangle of the picture's shape that fits the area, in its middle.
Rect FitAspect(const Rect& i_Area, const Vector2& i_PictureSize);

#pragma once

#include "engine/core/math/Rect.h"

#include <optional>

// Between a rectangle's plane (z = 0) and wherever a matrix, which may have perspective, takes it.

Vector2 MapPoint(const Matrix4& i_Matrix, const Vector2& i_Point);

/// Nothing when the plane has collapsed, is seen edge on, or lies behind the eye there.
std::optional<Vector2> UnmapPoint(const Matrix4& i_Matrix, const Vector2& i_Point);

/// The upright rectangle that covers the mapped one.
Rect MapBounds(const Matrix4& i_Matrix, const Rect& i_Rect);

#pragma once

#include "engine/core/math/Rect.h"

#include <optional>

/// The surface that the game is shown on, in pixels. The host sets it; until then it is a phone of 1080 by 1920.
namespace Screen
{
int Width();
int Height();
Vector2 Size();
void SetSize(const Vector2Int& i_Size);

/// Pixels to the inch. Unless one was set, it is the density at which the screen measures like a phone.
float Dpi();
/// 0 stands for a device that reports none, and nothing for the density of a phone of the screen's size.
void SetDpi(std::optional<float> i_Dpi);
/// What was set, if anything.
std::optional<float> GivenDpi();

/// The part that no notch or system bar covers.
Rect SafeArea();
/// Pixels lost at the left, bottom, right and top.
void SetSafeInsets(const Vector4& i_Insets);
const Vector4& SafeInsets();
}

/*
 * Holds tints and fade numbers as plain public values, each with a default.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"

/// The tints of a button's states.
struct ColorBlock
{
    static void Describe(Fields<ColorBlock>& i_Fields);

    Color NormalColor = Color::White;
    Color HighlightedColor = Color::FromBytes(245, 245, 245);
    Color PressedColor = Color::FromBytes(200, 200, 200);
    Color SelectedColor = Color::FromBytes(245, 245, 245);
    // The last byte is the alpha, 128 of 255, so about half transparent.
    Color DisabledColor = Color::FromBytes(200, 200, 200, 128);
    float ColorMultiplier = 1.0f;
    float FadeDuration = 0.1f;

    // Compares every field exactly, floats included.
    bool operator==(const ColorBlock&) const = default;
};

/*
 * Holds a colour as four floats, with arithmetic that works channel by channel and blending built
 * on top of it. Arithmetic does not clamp, so a result may leave the range from 0 to 1 until
 * `Bytes` or `ToHex` brings it back. Most of it is constexpr, which lets the named colours and
 * simple blends be compile-time constants.
 */
#pragma once

#include "engine/core/math/Vector.h"

#include <optional>
#include <string>
#include <string_view>

/// An sRGB colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // Only declared here, since `Color` is incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    // Inputs are not clamped: 255 gives 1, but 510 gives 2.
    static constexpr Color FromBytes(int i_Red, int i_Green, int i_Blue, int i_Alpha = 255)
    {
        return {i_Red / 255.0f, i_Green / 255.0f, i_Blue / 255.0f, i_Alpha / 255.0f};
    }
    static constexpr Color FromVector(const Vector4& i_Rgba) { return {i_Rgba.x, i_Rgba.y, i_Rgba.z, i_Rgba.w}; }
    /// Hue, saturation and value, each from 0 to 1.
    static Color FromHsv(const Vector3& i_Hsv);

    constexpr Color WithAlpha(float i_Alpha) const { return {r, g, b, i_Alpha}; }
    constexpr Vector3 Rgb() const { return {r, g, b}; }
    constexpr Vector4 Rgba() const { return {r, g, b, a}; }
    Vector3 Hsv() const;
    /// One byte to a channel, clamped.
    glm::u8vec4 Bytes() const;

    // Compares floats exactly. `Gray` sent through bytes returns as 128/255, which no longer
    // equals 0.5.
    bool operator==(const Color&) const = default;
    // Alpha takes part like any other channel, so `White + White` has 2 in all four.
    constexpr Color operator+(const Color& i_B) const { return {r + i_B.r, g + i_B.g, b + i_B.b, a + i_B.a}; }
    constexpr Color operator-(const Color& i_B) const { return {r - i_B.r, g - i_B.g, b - i_B.b, a - i_B.a}; }
    constexpr Color operator*(const Color& i_B) const { return {r * i_B.r, g * i_B.g, b * i_B.b, a * i_B.a}; }
    constexpr Color operator*(float i_Scale) const { return {r * i_Scale, g * i_Scale, b * i_Scale, a * i_Scale}; }
};

// Three values leave alpha at its default of 1, which is why `Clear` has to spell out its 0.
inline constexpr Color Color::White{1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 1.0f, 0.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f};

constexpr Color LerpUnclamped(const Color& i_From, const Color& i_To, float i_T)
{
    // A factor outside 0 to 1 goes past the ends: 1.5 between `Black` and `White` gives 1.5 in
    // red, green and blue.
    return i_From + (i_To - i_From) * i_T;
}

constexpr Color Lerp(const Color& i_From, const Color& i_To, float i_T)
{
    return LerpUnclamped(i_From, i_To, Math::Clamp01(i_T));
}

/// Reads "#RRGGBB" or "#RRGGBBAA", in either case.
std::optional<Color> ParseHexColor(std::string_view i_Text);
/// "#RRGGBB", or "#RRGGBBAA" when the colour is not opaque.
std::string ToHex(const Color& i_Color);

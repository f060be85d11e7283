#pragma once

#include "engine/core/math/Color.h"

/// The palette of the editing tools, in a light and a dark theme.
namespace ColorThemeUtils
{
enum class Type
{
    Background,
    TextNormal,
    TextLight,
    White,
    Black,
    Light,
    Gray,
    Dark,
    Red,
    Green,
    Blue,
    Yellow,
    Purple,
    Pink,
    Teal
};

struct Colors
{
    Colors(std::string_view i_Light, std::string_view i_Dark);

    Color GetColor() const { return LightColor; }

    Color DarkColor;
    Color LightColor;
};

/// The hues, Red to Teal: how many there are and where they begin.
inline constexpr int COLOR_COUNT = 7;
inline constexpr int COLOR_OFFSET = 8;

/// The light theme's colour.
Color Get(Type i_Type);
Color GetLightTheme(Type i_Type);
Color GetDarkTheme(Type i_Type);

/// Not clamped: channels may leave 0 to 1.
Color GetDarker(Type i_Type);
Color GetLighter(Type i_Type);

/// One of the hues.
Color ColorFromHash(int i_Hash);

/// Six or eight hexadecimal digits, with or without '#'; anything else is transparent black.
Color Parse(std::string_view i_Text);
}

/*
 * Looks up palette colours by type and derives others from them. Each look-up goes through
 * ColorsOf(), which indexes a table of colour pairs. Shades and hash colours start from Get(), and
 * so from the light theme.
 */
#include "framework/utils/ColorThemeUtils.h"

namespace ColorThemeUtils
{
namespace
{
constexpr float ShadeStep = 0.25f;

Colors ColorsOf(Type i_Type)
{
    // The rows follow the order of Type, light before dark; a new type needs its row at the same
    // place.
    static const Colors Data[] = {{"#c2c2c2", "#383838"}, {"#090909", "#ffffff"}, {"#565656", "#AAAAAA"},
                                  {"#ffffff", "#ffffff"}, {"#000000", "#000000"}, {"#f0f0f0", "#f6f6f6"},
                                  {"#535353", "#c2c2c2"}, {"#313131", "#1e1e1e"}, {"#9f251a", "#e9754c"},
                                  {"#43793b", "#c2f771"}, {"#2c6cc3", "#87d8f6"}, {"#c09431", "#f1c437"},
                                  {"#6040af", "#a692e9"}, {"#bd377c", "#d790d4"}, {"#347480", "#a2f7e4"}};
    const auto index = static_cast<std::size_t>(i_Type);
    return index < std::size(Data) ? Data[index] : Colors("", "");
}

Color Shaded(Type i_Type, float i_ValueChange)
{
    // Only the value changes; hue and saturation are kept.
    return Color::FromHsv(Get(i_Type).Hsv() + Vector3(0.0f, 0.0f, i_ValueChange));
}
}

Colors::Colors(std::string_view i_Light, std::string_view i_Dark) : DarkColor(Parse(i_Dark)), LightColor(Parse(i_Light))
{
}

Color Get(Type i_Type)
{
    return ColorsOf(i_Type).GetColor();
}

Color GetLightTheme(Type i_Type)
{
    return ColorsOf(i_Type).LightColor;
}

Color GetDarkTheme(Type i_Type)
{
    return ColorsOf(i_Type).DarkColor;
}

Color GetDarker(Type i_Type)
{
    return Shaded(i_Type, -ShadeStep);
}

Color GetLighter(Type i_Type)
{
    return Shaded(i_Type, ShadeStep);
}

Color ColorFromHash(int i_Hash)
{
    // The remainder is taken before std::abs, so even the lowest int stays in range. A hash of -10
    // gives -3, then 3, then 11, which is Yellow.
    return Get(static_cast<Type>(std::abs(i_Hash % COLOR_COUNT) + COLOR_OFFSET));
}

Color Parse(std::string_view i_Text)
{
    return ParseHexColor((i_Text.starts_with('#') ? "" : "#") + std::string(i_Text)).value_or(Color::Clear);
}
}

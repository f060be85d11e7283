/*
 * Converts colours between float channels, hue with saturation and value, bytes and hex text.
 */
#include "engine/core/math/Color.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

Color Color::FromHsv(const Vector3& i_Hsv)
{
    // One curve over six hue sectors serves all three channels, shifted by the offset. For hue 0
    // at full saturation and value, red has sector 5, where the clamped minimum is 0, giving 1;
    // green has sector 3 and blue 1, which both give 0.
    const auto channel = [&](float i_Offset) {
        const float sector = Math::Repeat(i_Offset + i_Hsv.x * 6.0f, 6.0f);
        return i_Hsv.z * (1.0f - i_Hsv.y * Math::Clamp01(std::min(sector, 4.0f - sector)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

Vector3 Color::Hsv() const
{
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Assumes that blue is the largest until red or green proves to be. Magenta counts as red and
    // gets sector -1, which wraps to a hue of 5/6.
    float sector = 4.0f + Math::SafeDivide(r - g, range);
    if (value == r)
        sector = Math::SafeDivide(g - b, range);
    else if (value == g)
        sector = 2.0f + Math::SafeDivide(b - r, range);
    return {Math::Repeat(sector / 6.0f, 1.0f), Math::SafeDivide(range, value), value};
}

glm::u8vec4 Color::Bytes() const
{
    const auto byte = [](float i_Channel) {
        // Adding 0.5 makes the cut to a whole byte round: a channel of 0.5 becomes 128. NaN fails
        // the comparison and gives 0.
        return i_Channel > 0.0f ? std::min(i_Channel, 1.0f) * 255.0f + 0.5f : 0.0f;
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

std::optional<Color> ParseHexColor(std::string_view i_Text)
{
    if ((i_Text.size() != 7 && i_Text.size() != 9) || i_Text.front() != '#')
        return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = i_Text.data() + i_Text.size();
    // Parsing has to reach the end, so `#12G456`, which stops at the G, is refused.
    if (std::from_chars(i_Text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Makes room for full alpha, so that 112233 becomes 112233FF and the same shifts serve both
    // lengths.
    if (i_Text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto byte = [bits](int i_Shift) { return static_cast<int>(bits >> i_Shift & 0xFF); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

std::string ToHex(const Color& i_Color)
{
    const glm::u8vec4 bytes = i_Color.Bytes();
    const std::string opaque = fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
    return bytes.a == 255 ? opaque : fmt::format("{}{:02X}", opaque, bytes.a);
}

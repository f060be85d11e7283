/*
 * Keeps the screen's size, density and insets in one ScreenState, which the setters overwrite.
 * Density and safe area are worked out anew at each call, so a new size shows in both at once.
 */
#include "engine/platform/Screen.h"

#include "engine/core/WorldLocal.h"

#include <optional>

namespace
{
constexpr Vector2 PhoneInches{2.7f, 4.8f};

struct ScreenState
{
    Vector2Int Size{1080, 1920};
    std::optional<float> Dpi;
    Vector4 Insets{0.0f};
};

WorldLocal<ScreenState> s_Screen;
}

int Screen::Width()
{
    return s_Screen->Size.x;
}

int Screen::Height()
{
    return s_Screen->Size.y;
}

Vector2 Screen::Size()
{
    return s_Screen->Size;
}

void Screen::SetSize(const Vector2Int& i_Size)
{
    // Neither side goes below 1, so a size of 0 by 500 is kept as 1 by 500.
    s_Screen->Size = glm::max(i_Size, 1);
}

float Screen::Dpi()
{
    // At 1080 by 1920 both sides give 400; for other shapes the smaller density counts.
    const Vector2 density = Size() / PhoneInches;
    return s_Screen->Dpi.value_or(std::round(std::min(density.x, density.y)));
}

void Screen::SetDpi(std::optional<float> i_Dpi)
{
    s_Screen->Dpi = i_Dpi;
}

std::optional<float> Screen::GivenDpi()
{
    return s_Screen->Dpi;
}

Rect Screen::SafeArea()
{
    // Insets larger than the screen leave an empty area at its edge, and never one turned inside out.
    const Vector4 insets = glm::clamp(s_Screen->Insets, Vector4(0.0f), Vector4(Size(), Size()));
    const Vector2 min(insets.x, insets.y);
    return Rect::FromMinMax(min, glm::max(min, Size() - Vector2(insets.z, insets.w)));
}

void Screen::SetSafeInsets(const Vector4& i_Insets)
{
    s_Screen->Insets = i_Insets;
}

const Vector4& Screen::SafeInsets()
{
    return s_Screen->Insets;
}

#pragma once

#include "engine/core/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CharacterStyle
{
    std::optional<Color> Tint;
    bool IsBold = false;
};

/// Text with its tags taken out and turned into one style for each character.
struct RichText
{
    std::u32string Characters;
    std::vector<CharacterStyle> Styles;

    /// Reads `<b>` and `<color=...>` ("#RRGGBB", "#RRGGBBAA" or a palette name), which nest. Whatever is not a
    /// well-formed tag stays as text.
    void Parse(std::string_view i_Source, bool i_ReadTags);
};

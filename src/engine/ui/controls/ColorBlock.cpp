/*
 * Ties each field of the block to a name by which Fields reaches it; a field added to the struct
 * must be listed here too.
 */
#include "engine/ui/controls/ColorBlock.h"

#include "engine/core/data/Fields.h"

void ColorBlock::Describe(Fields<ColorBlock>& i_Fields)
{
    i_Fields.Add("NormalColor", &ColorBlock::NormalColor)
        .Add("HighlightedColor", &ColorBlock::HighlightedColor)
        .Add("PressedColor", &ColorBlock::PressedColor)
        .Add("SelectedColor", &ColorBlock::SelectedColor)
        .Add("DisabledColor", &ColorBlock::DisabledColor)
        .Add("ColorMultiplier", &ColorBlock::ColorMultiplier)
        .Add("FadeDuration", &ColorBlock::FadeDuration);
}

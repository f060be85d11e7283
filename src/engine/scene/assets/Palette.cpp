/*
 * Looks a name up in the palette file, which the resource cache loads on first use; the file is
 * optional, so it must be found to exist before Load, which would log an error.
 */
#include "engine/scene/assets/Palette.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"

REGISTER_TYPE(Palette);

void Palette::Describe(Fields<Palette>& i_Fields)
{
    i_Fields.Add("Colors", &Palette::m_Colors);
}

const Color* Palette::Find(std::string_view i_Name)
{
    constexpr std::string_view file = "Palette.json";
    const Palette* palette = Resources::Exists(file) ? Resources::Load<Palette>(file) : nullptr;
    if (!palette)
        return nullptr;
    const auto found = palette->m_Colors.find(i_Name);
    return found == palette->m_Colors.end() ? nullptr : &found->second;
}

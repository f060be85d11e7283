/*
 * Describes what graphics share, and lets the stronger greying win, the graphic's own or its
 * material's, so that neither can weaken the other.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/data/Fields.h"
#include "engine/render/material/Material.h"

void Graphic::Describe(Fields<Graphic>& i_Fields)
{
    i_Fields.Add("Color", &Graphic::m_Color)
        .Add("Desaturation", &Graphic::m_Desaturation)
        .Add("Material", &Graphic::m_Material)
        .Add("BlocksTouches", &Graphic::m_BlocksTouches);
}

float Graphic::Desaturation() const
{
    return std::max(m_Desaturation, m_Material ? m_Material->GetFloat(ShaderProperty::Desaturate) : 0.0f);
}

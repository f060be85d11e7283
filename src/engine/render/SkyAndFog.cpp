/*
 * Hands its sky and a copy of its fog to Graphics when enabled; disabling it takes neither back.
 */
#include "engine/render/SkyAndFog.h"

#include "engine/core/data/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/material/Material.h"

REGISTER_TYPE(SkyAndFog);

void SkyAndFog::Describe(Fields<SkyAndFog>& i_Fields)
{
    i_Fields.Add("m_Sky", &SkyAndFog::m_Sky).Add("m_Fog", &SkyAndFog::m_Fog);
}

void SkyAndFog::OnEnabled()
{
    Graphics::SetSky(m_Sky);
    Graphics::Fog() = m_Fog;
}

/*
 * Makes the light enabled last the main one, which Graphics::CurrentAtmosphere reads.
 */
#include "engine/render/Light.h"

#include "engine/core/data/Fields.h"
#include "engine/render/Graphics.h"

REGISTER_TYPE(Light);

void Light::Describe(Fields<Light>& i_Fields)
{
    i_Fields.Add("m_Color", &Light::m_Color).Add("m_Intensity", &Light::m_Intensity);
}

void Light::OnEnabled()
{
    Graphics::SetMainLight(this);
}

void Light::OnDisabled()
{
    // An older light, when disabled, must not put out its successor.
    if (Graphics::MainLight() == this)
        Graphics::SetMainLight(nullptr);
}

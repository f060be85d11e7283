/*
 * Registers the material type, names the fields that describe it and creates instances through
 * Resources.
 */
#include "engine/render/material/Material.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/assets/Resources.h"

REGISTER_TYPE(Material);

// The last four are protected members of PropertyBlock, which C++ lets a derived class point to
// only by way of its own name.
void Material::Describe(Fields<Material>& i_Fields)
{
    i_Fields.Add("m_Shading", &Material::m_Shading)
        .Add("m_Blend", &Material::m_Blend)
        .Add("m_IsDoubleSided", &Material::m_IsDoubleSided)
        .Add("m_Colors", &Material::m_Colors)
        .Add("m_Floats", &Material::m_Floats)
        .Add("m_Textures", &Material::m_Textures)
        .Add("m_TextureOffsets", &Material::m_TextureOffsets);
}

Material::Material(eShading i_Shading, eBlend i_Blend) : m_Shading(i_Shading), m_Blend(i_Blend) {}

Material* Material::Create(eShading i_Shading, eBlend i_Blend)
{
    return Resources::Create<Material>(i_Shading, i_Blend);
}

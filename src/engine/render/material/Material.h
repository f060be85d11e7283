#pragma once

#include "engine/render/material/PropertyBlock.h"
#include "engine/scene/assets/Asset.h"

#include <boost/describe/enum.hpp>

enum class eShading
{
    Toon,  ///< Two tones from the main light, a rim light, and fog.
    Baked, ///< The vertex colours as they are, and fog.
    Glow   ///< The vertex colours as they are, even in fog.
};
BOOST_DESCRIBE_ENUM(eShading, Toon, Baked, Glow)

enum class eBlend
{
    Opaque,
    Alpha,
    Additive
};
BOOST_DESCRIBE_ENUM(eBlend, Opaque, Alpha, Additive)

/// How a surface looks: a way of shading and the properties that it reads.
class Material : public Asset, public PropertyBlock
{
public:
    static void Describe(Fields<Material>& i_Fields);

    explicit Material(eShading i_Shading = eShading::Toon, eBlend i_Blend = eBlend::Opaque);

    static Material* Create(eShading i_Shading, eBlend i_Blend = eBlend::Opaque);

    eShading Shading() const { return m_Shading; }
    eBlend Blend() const { return m_Blend; }

    bool IsDoubleSided() const { return m_IsDoubleSided; }
    void SetDoubleSided(bool i_IsDoubleSided) { m_IsDoubleSided = i_IsDoubleSided; }

    /// The property "_Color", which multiplies everything drawn with the material.
    Color Tint() const { return GetColor(ShaderProperty::Tint); }
    void SetTint(const Color& i_Color) { SetColor(ShaderProperty::Tint, i_Color); }

    Handle<Texture> MainTexture() const { return GetTexture(ShaderProperty::MainTexture); }

private:
    eShading m_Shading;
    eBlend m_Blend;
    bool m_IsDoubleSided = false;
};

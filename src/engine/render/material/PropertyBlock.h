#pragma once

#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"

#include <map>

class Texture;

/// The names of the properties that the shaders read.
namespace ShaderProperty
{
constexpr std::string_view Tint = "_Color";
constexpr std::string_view MainTexture = "_MainTex";
constexpr std::string_view Desaturate = "_Desaturate";
constexpr std::string_view Flash = "_Flash"; ///< From 0 to 1: how far the surface turns to the flash colour.
constexpr std::string_view FlashColor = "_FlashColor";
constexpr std::string_view ShadeColor = "_ShadeColor"; ///< Multiplies the side that faces away from the light.
constexpr std::string_view RimColor = "_RimColor";     ///< Its alpha is the rim light's strength.
constexpr std::string_view SkyTop = "_SkyColor1";      ///< The three sky colours run from 0 to 255.
constexpr std::string_view SkyHorizon = "_SkyColor2";
constexpr std::string_view SkyBottom = "_SkyColor3";
constexpr std::string_view SkyTopExponent = "_SkyExponent1";
constexpr std::string_view SkyBottomExponent = "_SkyExponent2";
constexpr std::string_view SkyIntensity = "_SkyIntensity";
}

/// Shader properties by name. Given to one renderer or one draw, they override its material's. Setting a property
/// allocates only the first time.
class PropertyBlock
{
public:
    Color GetColor(std::string_view i_Name, const Color& i_Default = Color::White) const;
    void SetColor(std::string_view i_Name, const Color& i_Value);

    float GetFloat(std::string_view i_Name, float i_Default = 0.0f) const;
    void SetFloat(std::string_view i_Name, float i_Value);

    Handle<Texture> GetTexture(std::string_view i_Name, Handle<Texture> i_Default = {}) const;
    void SetTexture(std::string_view i_Name, Handle<Texture> i_Value);

    /// Added to the coordinates at which the named texture is read.
    Vector2 GetTextureOffset(std::string_view i_Name, const Vector2& i_Default = Vector2(0.0f)) const;
    void SetTextureOffset(std::string_view i_Name, const Vector2& i_Value);

protected:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    Table<Color> m_Colors;
    Table<float> m_Floats;
    Table<Handle<Texture>> m_Textures;
    Table<Vector2> m_TextureOffsets;
};

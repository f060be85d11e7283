#pragma once

#include "engine/core/math/Color.h"
#include "engine/render/gl/GlObject.h"

#include <array>

/// Every uniform of every shader. In the source each is named "u_" and the enumerator.
enum class eUniform
{
    ViewProjection,
    Model,
    Eye,
    Tint,
    Flash,
    TextureOffset,
    FogColor,
    FogRange,
    ToLight,
    LitColor,
    ShadeColor,
    RimColor,
    SkyTop,
    SkyHorizon,
    SkyBottom,
    SkyExponents,
    Count
};

struct ShaderSource
{
    const char* Vertex;
    const char* Fragment;
};

/// A linked pair of shaders. Setting a uniform that it lacks does nothing.
class ShaderProgram
{
public:
    bool IsBuilt() const { return m_Program.Exists(); }
    /// The definitions go before both sources. Logs an error when they don't compile.
    void Build(const ShaderSource& i_Source, const std::string& i_Definitions = {});
    void Use() const;

    /// These need the program to be in use.
    void Set(eUniform i_Uniform, const Vector2& i_Value) const;
    void Set(eUniform i_Uniform, const Vector3& i_Value) const;
    void Set(eUniform i_Uniform, const Vector4& i_Value) const;
    void Set(eUniform i_Uniform, const Matrix4& i_Value) const;

private:
    int location(eUniform i_Uniform) const { return m_Locations[static_cast<size_t>(i_Uniform)]; }

    GlObject m_Program{GlObject::eKind::Program};
    std::array<int, static_cast<size_t>(eUniform::Count)> m_Locations{};
};

/*
 * Compiles a pair of shader sources, links them into one GL program and keeps where each uniform
 * lives. Build fills a table of locations that is indexed by eUniform, and the Set overloads write
 * through that table to whichever program is in use. The order is therefore Build, then Use, then
 * Set.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

#include <GLES3/gl3.h>

// Build makes the GL names from these, so ViewProjection is looked up as u_ViewProjection. Count
// stays out of the list, and a static_assert in Build compares the two sizes.
BOOST_DESCRIBE_ENUM(eUniform, ViewProjection, Model, Eye, Tint, Flash, TextureOffset, FogColor, FogRange, ToLight,
                    LitColor, ShadeColor, RimColor, SkyTop, SkyHorizon, SkyBottom, SkyExponents)

namespace
{
using InfoLog = std::array<char, 1024>;

void AttachShader(GLuint i_Program, GLenum i_Stage, const std::string& i_Definitions, const char* i_Source)
{
    // GLSL wants the version before everything else, so the definitions can only go second.
    const std::array parts{"#version 300 es\nprecision highp float;\n", i_Definitions.c_str(), i_Source};
    const GLuint shader = glCreateShader(i_Stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
    {
        InfoLog problem{};
        glGetShaderInfoLog(shader, problem.size(), nullptr, problem.data());
        Log::Error("A shader doesn't compile: {}", problem.data());
    }
    glAttachShader(i_Program, shader);
    // This only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}
}

void ShaderProgram::Build(const ShaderSource& i_Source, const std::string& i_Definitions)
{
    m_Program.Create();
    const GLuint program = m_Program.Name();
    AttachShader(program, GL_VERTEX_SHADER, i_Definitions, i_Source.Vertex);
    AttachShader(program, GL_FRAGMENT_SHADER, i_Definitions, i_Source.Fragment);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
    {
        InfoLog problem{};
        glGetProgramInfoLog(program, problem.size(), nullptr, problem.data());
        Log::Error("Shaders don't link: {}", problem.data());
    }
    static_assert(Enumerators<eUniform>.size() == static_cast<size_t>(eUniform::Count));
    // A uniform that the program lacks gets the location -1, which the glUniform calls ignore
    // without an error.
    for (const Enumerator& uniform : Enumerators<eUniform>)
        m_Locations[uniform.Value] = glGetUniformLocation(program, fmt::format("u_{}", uniform.Name).c_str());
}

void ShaderProgram::Use() const
{
    glUseProgram(m_Program.Name());
}

void ShaderProgram::Set(eUniform i_Uniform, const Vector2& i_Value) const
{
    glUniform2fv(location(i_Uniform), 1, &i_Value.x);
}

void ShaderProgram::Set(eUniform i_Uniform, const Vector3& i_Value) const
{
    glUniform3fv(location(i_Uniform), 1, &i_Value.x);
}

void ShaderProgram::Set(eUniform i_Uniform, const Vector4& i_Value) const
{
    glUniform4fv(location(i_Uniform), 1, &i_Value.x);
}

void ShaderProgram::Set(eUniform i_Uniform, const Matrix4& i_Value) const
{
    glUniformMatrix4fv(location(i_Uniform), 1, GL_FALSE, &i_Value[0].x);
}

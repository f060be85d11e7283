/*
 * Carries out a DrawQueue with GL. Paint first uploads the flat triangles of the whole queue, then
 * draws solid meshes, the sky and the blended entries, in that order. Each of these draws selects
 * a program, sets its uniforms and raster state, and reports its index count to drawn, which
 * flushes now and then. Programs are built on first use and kept.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/gl/Shaders.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/PosedSkin.h"

#include <GLES3/gl3.h>

namespace
{
constexpr Color DefaultShade{0.74f, 0.68f, 0.86f};
constexpr Color DefaultRim{1.0f, 0.97f, 0.92f, 0.3f};
/// The share of a lit surface's brightness that doesn't come from the main light.
constexpr float Ambient = 0.38f;

/// A draw's own properties laid over its material's.
class DrawProperties
{
public:
    // Without overrides m_Top is the material itself, so the getters need no null check. m_Base
    // must stay declared before m_Top, which is initialised from it.
    explicit DrawProperties(const MeshDraw& i_Draw)
        : m_Base(*i_Draw.Surface), m_Top(i_Draw.Overrides ? *i_Draw.Overrides : m_Base)
    {
    }

    Color GetColor(std::string_view i_Name, const Color& i_Default = Color::White) const
    {
        return m_Top.GetColor(i_Name, m_Base.GetColor(i_Name, i_Default));
    }

    float GetFloat(std::string_view i_Name) const { return m_Top.GetFloat(i_Name, m_Base.GetFloat(i_Name)); }
    Texture* GetTexture(std::string_view i_Name) const { return m_Top.GetTexture(i_Name, m_Base.GetTexture(i_Name)); }

    Vector2 GetTextureOffset(std::string_view i_Name) const
    {
        return m_Top.GetTextureOffset(i_Name, m_Base.GetTextureOffset(i_Name));
    }

private:
    const PropertyBlock& m_Base;
    const PropertyBlock& m_Top;
};

MeshData MakeSkyGrid()
{
    constexpr uint32_t Columns = 4;
    constexpr uint32_t Rows = 24;
    MeshData grid;
    for (uint32_t row = 0; row <= Rows; ++row)
        for (uint32_t column = 0; column <= Columns; ++column)
        {
            const auto corner = static_cast<uint32_t>(grid.Positions.size());
            // A row holds Columns + 1 corners, so corner 0 has 5 above it and gives triangles 0,
            // 5, 6 and 0, 6, 1. The last row and column start no quad.
            const uint32_t above = corner + Columns + 1;
            grid.Positions.emplace_back(2.0f * column / Columns - 1.0f, 2.0f * row / Rows - 1.0f, 0.0f);
            if (row < Rows && column < Columns)
                grid.Indices.insert(grid.Indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    grid.Submeshes.push_back({0, static_cast<uint32_t>(grid.Indices.size())});
    return grid;
}

// Packs the fog as start, inverse length, density and squared density, with the parts of other
// modes at 0. Linear fog from 10 to 50 gives (10, 0.025, 0, 0); the lower limit keeps an end at or
// before the start from dividing by zero.
Vector4 FogRange(const FogSettings& i_Fog)
{
    if (!i_Fog.IsEnabled)
        return Vector4(0.0f);
    if (i_Fog.Mode == eFogMode::Exponential)
        return {0.0f, 0.0f, i_Fog.Density, 0.0f};
    if (i_Fog.Mode == eFogMode::ExponentialSquared)
        return {0.0f, 0.0f, 0.0f, i_Fog.Density * i_Fog.Density};
    return {i_Fog.Start, 1.0f / std::max(i_Fog.End - i_Fog.Start, Math::Epsilon), 0.0f, 0.0f};
}

void SetEnabled(GLenum i_Capability, bool i_IsEnabled)
{
    (i_IsEnabled ? glEnable : glDisable)(i_Capability);
}

void SetRasterState(eBlend i_Blend, bool i_IsDepthTested, bool i_IsDoubleSided)
{
    SetEnabled(GL_BLEND, i_Blend != eBlend::Opaque);
    // Alpha adds up as coverage whatever the blending: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, i_Blend == eBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_DEPTH_TEST, i_IsDepthTested);
    // Blended draws leave depth unwritten, so they can't hide what is drawn after them.
    glDepthMask(i_Blend == eBlend::Opaque);
    SetEnabled(GL_CULL_FACE, !i_IsDoubleSided);
}

void SetToonUniforms(const ShaderProgram& i_Program, const DrawProperties& i_Properties, const Atmosphere& i_Atmosphere)
{
    // A white light of intensity 1 gives 1.38. The shade colour is scaled by the midpoint between
    // 1 and that, 1.19, so shaded parts follow the light half as strongly.
    const Vector3 lit = Ambient + i_Atmosphere.LightColor.Rgb() * i_Atmosphere.LightIntensity;
    const Color rim = i_Properties.GetColor(ShaderProperty::RimColor, DefaultRim);
    i_Program.Set(eUniform::ToLight, -i_Atmosphere.LightDirection);
    i_Program.Set(eUniform::LitColor, lit);
    i_Program.Set(eUniform::ShadeColor,
                  i_Properties.GetColor(ShaderProperty::ShadeColor, DefaultShade).Rgb() * Lerp(One, lit, 0.5f));
    i_Program.Set(eUniform::RimColor, rim.Rgb() * rim.a);
}
}

// Needs a live GL context. The layout remembers both the pointers and the index buffer, so
// paintFlat has only to bind it.
Painter::Painter() : m_SkyGrid(MakeSkyGrid())
{
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    m_FlatLayout.Create();
    m_FlatVertices.Create();
    m_FlatIndices.Create();
    glBindVertexArray(m_FlatLayout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_FlatVertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_FlatIndices.Name());
    // Types other than float are normalised, so a Tint byte of 255 reaches the shader as 1.
    const auto declare = [](GLuint i_Location, GLint i_PartCount, GLenum i_Type, size_t i_Offset) {
        glEnableVertexAttribArray(i_Location);
        glVertexAttribPointer(i_Location, i_PartCount, i_Type, i_Type != GL_FLOAT, sizeof(FlatVertex),
                              BufferOffset(i_Offset));
    };
    declare(0, 3, GL_FLOAT, offsetof(FlatVertex, Position));
    declare(1, 2, GL_FLOAT, offsetof(FlatVertex, UV));
    declare(2, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, Tint));
    // Sharpness, Bias and Desaturation travel as one three-part attribute, so they must stay
    // adjacent and in this order in FlatVertex.
    declare(3, 3, GL_FLOAT, offsetof(FlatVertex, Sharpness));
}

void Painter::Clear(const std::optional<Color>& i_Color)
{
    // The clear colour is multiplied by its alpha: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0, 0.5).
    if (i_Color)
        glClearColor(i_Color->r * i_Color->a, i_Color->g * i_Color->a, i_Color->b * i_Color->a, i_Color->a);
    // glClear obeys the depth mask, which the sky and blended draws leave off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (i_Color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Paint(const DrawQueue& i_Queue, const Atmosphere& i_Atmosphere)
{
    const View& view = i_Queue.GetView();
    m_IndicesHeld = 0;
    uploadFlatGeometry(i_Queue);
    for (const DrawQueue::Entry& entry : i_Queue.Solid())
        paintMesh(i_Queue.MeshDraws()[entry.Index], view, i_Atmosphere);
    // After the solid meshes, so that the depth test spares the pixels they cover, and before the
    // blended entries, which need it behind them.
    if (i_Atmosphere.Sky)
        paintSky(*i_Atmosphere.Sky, view);
    for (const DrawQueue::Entry& entry : i_Queue.Blended())
    {
        if (entry.IsFlat)
            paintFlat(i_Queue.FlatDraws()[entry.Index], view);
        else
            paintMesh(i_Queue.MeshDraws()[entry.Index], view, i_Atmosphere);
    }
}

void Painter::paintMesh(const MeshDraw& i_Draw, const View& i_View, const Atmosphere& i_Atmosphere)
{
    const Material& material = *i_Draw.Surface;
    const DrawProperties properties(i_Draw);
    Texture* texture = properties.GetTexture(ShaderProperty::MainTexture);
    const bool isToon = material.Shading() == eShading::Toon;
    const ShaderProgram& program = useSurfaceProgram(isToon, texture != nullptr);

    program.Set(eUniform::ViewProjection, i_View.ViewProjection);
    program.Set(eUniform::Model, i_Draw.Skin ? Matrix4(1.0f) : i_Draw.Matrix);
    // The last part tells the two cases apart: 0 for a direction towards the eye, 1 for a
    // position.
    program.Set(eUniform::Eye,
                i_View.IsOrthographic ? Vector4(i_View.Rotation * Back, 0.0f) : Vector4(i_View.Position, 1.0f));
    program.Set(eUniform::Tint, properties.GetColor(ShaderProperty::Tint).Rgba());
    program.Set(eUniform::Flash, Vector4(properties.GetColor(ShaderProperty::FlashColor).Rgb(),
                                         Math::Clamp01(properties.GetFloat(ShaderProperty::Flash))));
    program.Set(eUniform::FogColor, i_Atmosphere.Fog.Tint.Rgb());
    program.Set(eUniform::FogRange, material.Shading() == eShading::Glow ? Vector4(0.0f) : FogRange(i_Atmosphere.Fog));
    if (isToon)
        SetToonUniforms(program, properties, i_Atmosphere);
    if (texture)
    {
        program.Set(eUniform::TextureOffset, properties.GetTextureOffset(ShaderProperty::MainTexture));
        texture->Bind();
    }

    SetRasterState(material.Blend(), true, material.IsDoubleSided());
    // A mirroring matrix, such as scale (-1, 1, 1), reverses the winding, so the front face is
    // switched to keep culling the back.
    glFrontFace(glm::determinant(Matrix3(i_Draw.Matrix)) < 0.0f ? GL_CCW : GL_CW);
    const MeshData& data = i_Draw.Geometry->Data();
    if (i_Draw.Skin)
    {
        i_Draw.Skin->Draw(data, i_Draw.SubmeshIndex, i_Draw.IsWire);
        drawn(i_Draw.SubmeshIndex < data.Submeshes.size() ? data.Submeshes[i_Draw.SubmeshIndex].IndexCount : 0);
    }
    else
        drawn(i_Draw.Geometry->Draw(i_Draw.SubmeshIndex, i_Draw.SubmeshCount, i_Draw.IsWire));
}

void Painter::paintSky(const Material& i_Sky, const View& i_View)
{
    if (!m_SkyProgram.IsBuilt())
        m_SkyProgram.Build(Shaders::Sky);
    m_SkyProgram.Use();

    const Matrix4 rotation = glm::mat4_cast(i_View.Rotation);
    // ViewProjection times the view's rotation leaves the projection in the first three columns,
    // so its x and y scales can be read off. Dividing by them fits the grid to the view: a 90
    // degree vertical angle at 16:9 has 0.5625 and 1, so the grid is scaled by 1.78 and 1 before
    // it turns with the view.
    const Matrix4 lens = i_View.ViewProjection * rotation;
    m_SkyProgram.Set(eUniform::Model,
                     ComposeMatrix(Zero, i_View.Rotation, SafeDivide(One, Vector3(lens[0].x, lens[1].y, 1.0f))));
    const float scale = i_Sky.GetFloat(ShaderProperty::SkyIntensity, 1.0f) / 255.0f;
    m_SkyProgram.Set(eUniform::SkyTop, i_Sky.GetColor(ShaderProperty::SkyTop).Rgb() * scale);
    m_SkyProgram.Set(eUniform::SkyHorizon, i_Sky.GetColor(ShaderProperty::SkyHorizon).Rgb() * scale);
    m_SkyProgram.Set(eUniform::SkyBottom, i_Sky.GetColor(ShaderProperty::SkyBottom).Rgb() * scale);
    m_SkyProgram.Set(eUniform::SkyExponents, Vector2(i_Sky.GetFloat(ShaderProperty::SkyTopExponent, 3.0f),
                                                     i_Sky.GetFloat(ShaderProperty::SkyBottomExponent, 1.0f)));

    SetRasterState(eBlend::Opaque, true, true);
    // Must follow SetRasterState, which turns depth writing on for Opaque.
    glDepthMask(GL_FALSE);
    m_SkyBuffers.Draw(m_SkyGrid, m_SkyGrid.Submeshes[0]);
    drawn(m_SkyGrid.Indices.size());
}

void Painter::paintFlat(const DrawQueue::FlatDraw& i_Draw, const View& i_View)
{
    Texture* texture = i_Draw.Batch.Picture;
    ShaderProgram& program = m_FlatPrograms[texture != nullptr];
    if (!program.IsBuilt())
        program.Build(Shaders::Flat, texture ? "#define TEXTURED\n" : "");
    program.Use();
    program.Set(eUniform::ViewProjection, i_View.ViewProjection);
    if (texture)
        texture->Bind();

    SetRasterState(i_Draw.Blend, i_Draw.IsDepthTested, true);
    glBindVertexArray(m_FlatLayout.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(i_Draw.Batch.IndexCount), GL_UNSIGNED_INT,
                   BufferOffset(i_Draw.Batch.FirstIndex * sizeof(uint32_t)));
    drawn(i_Draw.Batch.IndexCount);
}

void Painter::uploadFlatGeometry(const DrawQueue& i_Queue)
{
    const std::span vertices = i_Queue.FlatVertices();
    const std::span indices = i_Queue.FlatIndices();
    if (indices.empty())
        return;
    // Binding the layout also selects its index buffer; without it the second upload would go to
    // the layout bound last.
    glBindVertexArray(m_FlatLayout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_FlatVertices.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void Painter::drawn(size_t i_IndexCount)
{
    ++m_DrawCalls;
    m_IndicesHeld += i_IndexCount;
    // The limit counts triangles: 1000 flushes once 3000 indices are held, and 0 turns this off.
    if (m_HandOverEvery > 0 && m_IndicesHeld >= m_HandOverEvery * size_t{3})
    {
        glFlush();
        m_IndicesHeld = 0;
    }
}

const ShaderProgram& Painter::useSurfaceProgram(bool i_IsToon, bool i_IsTextured)
{
    // Two bits pick the variant: plain 0, textured 1, toon 2, toon and textured 3.
    ShaderProgram& program = m_SurfacePrograms[i_IsToon * 2 + i_IsTextured];
    if (!program.IsBuilt())
    {
        std::string definitions = i_IsToon ? "#define TOON\n" : "";
        definitions += i_IsTextured ? "#define TEXTURED\n" : "";
        program.Build(Shaders::Surface, definitions);
    }
    program.Use();
    return program;
}

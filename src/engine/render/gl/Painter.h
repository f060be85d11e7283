#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/ShaderProgram.h"

/// Turns a sorted queue into GL calls on the frame buffer that is bound.
class Painter
{
public:
    Painter();

    /// Clears the depth, and the colour too when one is given.
    void Clear(const std::optional<Color>& i_Color);

    /// The sky, when the atmosphere has one, fills what the solid meshes leave uncovered.
    void Paint(const DrawQueue& i_Queue, const Atmosphere& i_Atmosphere);

    /// Since the painter was made.
    int DrawCalls() const { return m_DrawCalls; }

private:
    void paintMesh(const MeshDraw& i_Draw, const View& i_View, const Atmosphere& i_Atmosphere);
    void paintSky(const Material& i_Sky, const View& i_View);
    void paintFlat(const DrawQueue::FlatDraw& i_Draw, const View& i_View);
    void uploadFlatGeometry(const DrawQueue& i_Queue);
    const ShaderProgram& useSurfaceProgram(bool i_IsToon, bool i_IsTextured);

    std::array<ShaderProgram, 4> m_SurfacePrograms;
    std::array<ShaderProgram, 2> m_FlatPrograms;
    ShaderProgram m_SkyProgram;

    MeshData m_SkyGrid;
    MeshBuffers m_SkyBuffers;
    GlObject m_FlatLayout{GlObject::eKind::VertexArray};
    GlObject m_FlatVertices{GlObject::eKind::Buffer};
    GlObject m_FlatIndices{GlObject::eKind::Buffer};
    int m_DrawCalls = 0;
};

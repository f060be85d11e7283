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

    /// A software rasteriser fills in pixels on threads of its own, but only those of triangles handed over to them;
    /// otherwise that waits for the end of the frame. After this many triangles the painter hands over what it has
    /// drawn so far, so that its threads fill those in while the rest is being set up. 0 hands over nothing early.
    void SetHandOverEvery(uint32_t i_Triangles) { m_HandOverEvery = i_Triangles; }

private:
    void paintMesh(const MeshDraw& i_Draw, const View& i_View, const Atmosphere& i_Atmosphere);
    void paintSky(const Material& i_Sky, const View& i_View);
    void paintFlat(const DrawQueue::FlatDraw& i_Draw, const View& i_View);
    void uploadFlatGeometry(const DrawQueue& i_Queue);
    const ShaderProgram& useSurfaceProgram(bool i_IsToon, bool i_IsTextured);
    /// Counts a draw call of so many indices.
    void drawn(size_t i_IndexCount);

    std::array<ShaderProgram, 4> m_SurfacePrograms;
    std::array<ShaderProgram, 2> m_FlatPrograms;
    ShaderProgram m_SkyProgram;

    MeshData m_SkyGrid;
    MeshBuffers m_SkyBuffers;
    GlObject m_FlatLayout{GlObject::eKind::VertexArray};
    GlObject m_FlatVertices{GlObject::eKind::Buffer};
    GlObject m_FlatIndices{GlObject::eKind::Buffer};
    int m_DrawCalls = 0;
    uint32_t m_HandOverEvery = 0;
    size_t m_IndicesHeld = 0;
};

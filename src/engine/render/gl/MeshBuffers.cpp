/*
 * Sends a mesh to the GPU when it is first drawn or has been invalidated, then draws from that
 * copy. Draw and Stream both begin by binding m_Layout, which records the attribute pointers and
 * the index buffer that the upload methods set. Once Stream has been called, locations 0 and 1
 * belong to m_Stream, and upload leaves them alone.
 */
#include "engine/render/gl/MeshBuffers.h"

#include <GLES3/gl3.h>

namespace
{
/// One list of vertex attributes; its place in the table is its location in the shaders.
struct Attribute
{
    std::span<const std::byte> Bytes;
    GLint PartCount;
    GLenum Type;
    bool IsNormalized;
};

// A list whose length differs from the vertex count yields no bytes, so upload turns its attribute
// off instead of letting GL read past its end.
template <class Value>
Attribute Describe(const std::vector<Value>& i_Values, size_t i_VertexCount, bool i_IsNormalized = false)
{
    const std::span values(i_Values.data(), i_Values.size() == i_VertexCount ? i_VertexCount : 0);
    const GLenum type = std::is_same_v<typename Value::value_type, float> ? GL_FLOAT : GL_UNSIGNED_BYTE;
    return {std::as_bytes(values), Value::length(), type, i_IsNormalized};
}

// The index buffer binding belongs to the bound vertex array, so the mesh's layout must be bound
// before this.
void UploadIndices(GlObject& o_Buffer, std::span<const uint32_t> i_Indices)
{
    o_Buffer.Create();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, o_Buffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, i_Indices.size_bytes(), i_Indices.data(), GL_STATIC_DRAW);
}
}

void MeshBuffers::Draw(const MeshData& i_Data, const Submesh& i_Submesh, bool i_IsWire)
{
    // A new layout has no pointers yet, and after a lost context the buffers are gone too, so
    // everything is sent again.
    if (m_Layout.Create())
        Invalidate();
    glBindVertexArray(m_Layout.Name());
    if (!m_IsCurrent)
        upload(i_Data);
    if (i_IsWire && !m_HasEdges)
        uploadEdges(i_Data);

    // What a mesh without normals or colours reads; GL may forget these after drawing one that has them.
    glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);

    // Three corners become three edges of two indices, so a submesh's range doubles: first 6 and
    // count 3 turn into first 12 and count 6.
    const size_t indicesPerCorner = i_IsWire ? 2 : 1;
    // Either upload may have left its own buffer bound, so the choice is made again for each draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, i_IsWire ? m_Edges.Name() : m_Triangles.Name());
    glDrawElements(i_IsWire ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(i_Submesh.IndexCount * indicesPerCorner),
                   GL_UNSIGNED_INT, BufferOffset(i_Submesh.FirstIndex * indicesPerCorner * sizeof(uint32_t)));
}

void MeshBuffers::Stream(std::span<const Vector3> i_Positions, std::span<const Vector3> i_Normals)
{
    if (m_Layout.Create())
        Invalidate();
    glBindVertexArray(m_Layout.Name());
    m_Stream.Create();
    glBindBuffer(GL_ARRAY_BUFFER, m_Stream.Name());
    const std::span positions = std::as_bytes(i_Positions);
    const std::span normals = std::as_bytes(i_Normals);
    // New storage each time, so that GL never waits for the draws that read the last pose.
    glBufferData(GL_ARRAY_BUFFER, positions.size() + normals.size(), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, positions.size(), positions.data());
    glBufferSubData(GL_ARRAY_BUFFER, positions.size(), normals.size(), normals.data());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, BufferOffset(0));
    (normals.empty() ? glDisableVertexAttribArray : glEnableVertexAttribArray)(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, BufferOffset(positions.size()));
    m_IsStreamed = true;
}

void MeshBuffers::upload(const MeshData& i_Data)
{
    const size_t count = i_Data.Positions.size();
    Attribute attributes[] = {Describe(i_Data.Positions, count),    Describe(i_Data.Normals, count),
                              Describe(i_Data.Colors, count, true), Describe(i_Data.UVs, count),
                              Describe(i_Data.Joints, count),       Describe(i_Data.Weights, count)};
    // Positions and normals come from the stream then, already bent by the joints and weights.
    constexpr GLuint StreamedCount = 2;
    // Locations 0 and 1 are skipped below to keep the stream's pointers, while 4 and 5, now empty,
    // are turned off.
    if (m_IsStreamed)
        for (const GLuint location : {0, 1, 4, 5})
            attributes[location].Bytes = {};
    size_t size = 0;
    for (const Attribute& attribute : attributes)
        size += attribute.Bytes.size();

    const bool isFirstUpload = m_Vertices.Create();
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, isFirstUpload ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    // The lists lie one after another: with 4 vertices of 12-byte positions, the next list present
    // starts at byte 48.
    size_t offset = 0;
    for (GLuint location = 0; location < std::size(attributes); ++location)
    {
        const Attribute& attribute = attributes[location];
        if (m_IsStreamed && location < StreamedCount)
            continue;
        if (attribute.Bytes.empty())
        {
            glDisableVertexAttribArray(location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, attribute.Bytes.size(), attribute.Bytes.data());
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.PartCount, attribute.Type, attribute.IsNormalized, 0,
                              BufferOffset(offset));
        offset += attribute.Bytes.size();
    }
    UploadIndices(m_Triangles, i_Data.Indices);
    m_IsCurrent = true;
}

void MeshBuffers::uploadEdges(const MeshData& i_Data)
{
    const std::vector<uint32_t>& corners = i_Data.Indices;
    std::vector<uint32_t> edges;
    // Keeps the triangles' order, which Draw's doubled ranges rely on; one or two indices left
    // over at the end are ignored.
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        edges.insert(edges.end(),
                     {corners[i], corners[i + 1], corners[i + 1], corners[i + 2], corners[i + 2], corners[i]});
    UploadIndices(m_Edges, edges);
    m_HasEdges = true;
}

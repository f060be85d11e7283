/*
 * Keeps an off-screen picture that can be drawn to, copied to the window or read back. Bind makes
 * and selects the buffers; with more than one sample there is a second, single-sampled frame
 * buffer, which Resolve fills and leaves as the one to read. CopyToWindow leaves the window as the
 * place to draw, so Bind must come again before more off-screen drawing.
 */
#include "engine/render/gl/FrameBuffer.h"

#include <GLES3/gl3.h>

namespace
{
void Blit(const Vector2Int& i_Size, const Vector2Int& i_Corner)
{
    const Vector2Int end = i_Corner + i_Size;
    glBlitFramebuffer(0, 0, i_Size.x, i_Size.y, i_Corner.x, i_Corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
}

void FrameBuffer::Bind(const Vector2Int& i_Size, int i_Samples)
{
    if (i_Size != m_Size || i_Samples != m_Samples)
        Release();
    m_Size = i_Size;
    m_Samples = i_Samples;

    const bool isMultisampled = m_Samples > 1;
    if (isMultisampled && m_Resolved.Create())
    {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Resolved.Name());
        attach(m_ResolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    }
    // Create is also true after a lost context, so the attachments are made again even when the
    // size is unchanged.
    const bool isNew = m_Drawn.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Drawn.Name());
    if (isNew)
    {
        attach(m_Color, GL_COLOR_ATTACHMENT0, GL_RGBA8, isMultisampled ? m_Samples : 0);
        attach(m_Depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, isMultisampled ? m_Samples : 0);
    }
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void FrameBuffer::Resolve()
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Drawn.Name());
    if (!m_Resolved.Exists())
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Resolved.Name());
    Blit(m_Size, {0, 0});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Resolved.Name());
}

void FrameBuffer::CopyToWindow(const Vector2Int& i_Corner)
{
    // Resolving comes first because GL ES can't shift a multisampled picture while copying it, and
    // the copy here may start at any corner.
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Blit(m_Size, i_Corner);
}

Bitmap FrameBuffer::ReadPixels()
{
    Resolve();
    Bitmap picture(m_Size.x, m_Size.y);
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void FrameBuffer::Release()
{
    for (GlObject* object : {&m_Drawn, &m_Color, &m_Depth, &m_Resolved, &m_ResolvedColor})
        object->Release();
}

void FrameBuffer::attach(GlObject& o_Storage, unsigned i_Attachment, unsigned i_Format, int i_Samples) const
{
    o_Storage.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, o_Storage.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, i_Samples, i_Format, m_Size.x, m_Size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, i_Attachment, GL_RENDERBUFFER, o_Storage.Name());
}

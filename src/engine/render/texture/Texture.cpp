#include "engine/render/texture/Texture.h"

#include "engine/scene/assets/Resources.h"

#include <GLES3/gl3.h>

Texture* Texture::Create(Bitmap i_Pixels)
{
    Texture* texture = Resources::Create<Texture>();
    texture->SetPixels(std::move(i_Pixels));
    return texture;
}

void Texture::SetPixels(Bitmap i_Pixels)
{
    if (i_Pixels.Width() != Width() || i_Pixels.Height() != Height())
        m_Gpu.Release();
    m_Pixels = std::move(i_Pixels);
    markRowsChanged(0, Height());
}

void Texture::Write(int i_X, int i_Y, const Bitmap& i_Pixels)
{
    m_Pixels.Paste(i_Pixels, i_X, i_Y);
    markRowsChanged(std::max(i_Y, 0), std::min(i_Y + i_Pixels.Height(), Height()));
}

void Texture::Bind()
{
    const bool isNew = m_Gpu.Create();
    glBindTexture(GL_TEXTURE_2D, m_Gpu.Name());
    if (isNew)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_Pixels.Pixels().data());
    }
    else if (m_ChangedBegin < m_ChangedEnd && !m_Pixels.IsEmpty())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_ChangedBegin, Width(), m_ChangedEnd - m_ChangedBegin, GL_RGBA,
                        GL_UNSIGNED_BYTE, &m_Pixels.At(0, m_ChangedBegin));
    m_ChangedBegin = m_ChangedEnd = 0;

    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, m_IsRepeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::markRowsChanged(int i_Begin, int i_End)
{
    if (i_Begin >= i_End)
        return;
    m_ChangedBegin = m_ChangedBegin < m_ChangedEnd ? std::min(m_ChangedBegin, i_Begin) : i_Begin;
    m_ChangedEnd = std::max(m_ChangedEnd, i_End);
}

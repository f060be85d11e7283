/*
 * Keeps a picture in main memory, packed or decoded, and brings the GPU's copy up to date in Bind.
 * SetPixels and Write only note what changed, as a span of rows for a kept texture or a list of
 * parts for an unkept one. Bind sends everything when the GPU texture is new and otherwise just
 * those changes, then forgets them.
 */
#include "engine/render/texture/Texture.h"

#include "engine/core/Log.h"
#include "engine/scene/assets/Resources.h"

#include <GLES3/gl3.h>

Texture* Texture::Create(Bitmap i_Pixels)
{
    Texture* texture = Resources::Create<Texture>();
    texture->SetPixels(std::move(i_Pixels));
    return texture;
}

Texture* Texture::CreateUnkept(int i_Width, int i_Height)
{
    Texture* texture = Resources::Create<Texture>();
    texture->m_Size = {std::max(i_Width, 0), std::max(i_Height, 0)};
    texture->m_IsKept = false;
    return texture;
}

const Bitmap& Texture::Pixels() const
{
    if (!m_Png.empty())
    {
        // Emptying m_Png first means that decoding is tried once, even if it fails. The clear
        // bitmap that then stands in has the promised size, so Width() and Height() stay true.
        std::optional<Bitmap> pixels = Bitmap::Decode(std::exchange(m_Png, std::string()));
        if (!pixels || pixels->Width() != m_Size.x || pixels->Height() != m_Size.y)
        {
            Log::Error("{}: is not a whole picture", Path());
            pixels.emplace(m_Size.x, m_Size.y);
        }
        m_Pixels = std::move(*pixels);
    }
    return m_Pixels;
}

void Texture::SetPixels(Bitmap i_Pixels)
{
    // A kept picture of the same size can be sent into the storage that the GPU texture already
    // has; another size needs new storage.
    if (!m_IsKept || i_Pixels.Width() != Width() || i_Pixels.Height() != Height())
        m_Gpu.Release();
    m_Png.clear();
    m_Pixels = std::move(i_Pixels);
    m_Size = {m_Pixels.Width(), m_Pixels.Height()};
    m_IsKept = true;
    m_Unsent.clear();
    markRowsChanged(0, Height());
}

void Texture::SetPixels(std::string i_Png, const Vector2Int& i_Size)
{
    SetPixels(Bitmap());
    // The call above keeps the GPU texture if the old picture was empty too. It must go, since
    // only a new one makes Bind decode the file and allocate the new size.
    m_Gpu.Release();
    m_Png = std::move(i_Png);
    m_Size = m_Png.empty() ? Vector2Int(0) : glm::max(i_Size, Vector2Int(0));
    markRowsChanged(0, Height());
}

void Texture::Write(int i_X, int i_Y, const Bitmap& i_Pixels)
{
    if (m_IsKept)
    {
        // The file must be decoded before pasting, or a later decode would overwrite the paste.
        Pixels();
        m_Pixels.Paste(i_Pixels, i_X, i_Y);
        markRowsChanged(std::max(i_Y, 0), std::min(i_Y + i_Pixels.Height(), Height()));
    }
    else if (i_X >= 0 && i_Y >= 0 && i_X + i_Pixels.Width() <= Width() && i_Y + i_Pixels.Height() <= Height())
        m_Unsent.push_back({{i_X, i_Y}, i_Pixels});
}

bool Texture::IsLost() const
{
    return !m_IsKept && m_WasSent && !m_Gpu.Exists();
}

void Texture::Bind()
{
    const bool isNew = m_Gpu.Create();
    glBindTexture(GL_TEXTURE_2D, m_Gpu.Name());
    if (isNew)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_IsKept ? Pixels().Pixels().data() : nullptr);
        if (!m_IsKept)
            clearOnGpu();
        m_WasSent = true;
    }
    else if (m_ChangedBegin < m_ChangedEnd && !m_Pixels.IsEmpty())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_ChangedBegin, Width(), m_ChangedEnd - m_ChangedBegin, GL_RGBA,
                        GL_UNSIGNED_BYTE, &m_Pixels.At(0, m_ChangedBegin));
    // A new texture was sent whole, so its marked rows are done with as well.
    m_ChangedBegin = m_ChangedEnd = 0;
    for (const UnsentPart& part : m_Unsent)
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.Corner.x, part.Corner.y, part.Pixels.Width(), part.Pixels.Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, part.Pixels.Pixels().data());
    m_Unsent.clear();

    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, m_IsRepeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::clearOnGpu()
{
    // GL leaves a new texture's texels undefined, and filtering reads a little beyond each packed part.
    constexpr int Rows = 64;
    // One band of 64 rows is reused for the whole height, so a width of 1024 takes 256 KiB. A
    // height of 100 is cleared as 64 rows and then 36.
    const std::vector<uint8_t> clear(size_t(std::max(Width(), 0)) * Rows * 4, 0);
    for (int y = 0; y < Height(); y += Rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, Width(), std::min(Rows, Height() - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        clear.data());
}

void Texture::markRowsChanged(int i_Begin, int i_End)
{
    if (i_Begin >= i_End)
        return;
    // Changes merge into a single span: rows 2 to 4 and 10 to 12 become 2 to 12. The begin of an
    // empty span is ignored, or its 0 would pull in every row below.
    m_ChangedBegin = m_ChangedBegin < m_ChangedEnd ? std::min(m_ChangedBegin, i_Begin) : i_Begin;
    m_ChangedEnd = std::max(m_ChangedEnd, i_End);
}

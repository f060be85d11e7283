/*
 * Gives a texture a frame buffer to draw into, between BeginDrawing and EndDrawing, and then
 * copies the result over on the GPU.
 */
#include "engine/render/texture/RenderTexture.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"

#include <GLES3/gl3.h>

namespace
{
constexpr int LargestSide = 4096;
}

REGISTER_TYPE(RenderTexture);

void RenderTexture::Describe(Fields<RenderTexture>& i_Fields)
{
    i_Fields.Add("m_Width", &RenderTexture::m_Width).Add("m_Height", &RenderTexture::m_Height);
}

RenderTexture::RenderTexture(int i_Width, int i_Height) : m_Width(i_Width), m_Height(i_Height) {}

RenderTexture* RenderTexture::Create(int i_Width, int i_Height)
{
    return Resources::Create<RenderTexture>(i_Width, i_Height);
}

void RenderTexture::OnCreated()
{
    // The described fields can hold any number, so 0 becomes 1 and 5000 becomes 4096; Width() and
    // Height() give the clamped size.
    SetPixels(Bitmap(Math::Clamp(m_Width, 1, LargestSide), Math::Clamp(m_Height, 1, LargestSide)));
}

void RenderTexture::Release()
{
    SetPixels(Bitmap(Width(), Height()));
    ReleaseGpuCopy();
    m_FrameBuffer.Release();
}

void RenderTexture::BeginDrawing(int i_Samples)
{
    m_FrameBuffer.Bind({Width(), Height()}, i_Samples);
}

void RenderTexture::EndDrawing()
{
    m_FrameBuffer.Resolve();
    // The copy needs a bound texture that already has storage, which Bind creates if there is
    // none.
    Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Width(), Height());
}

#pragma once

#include "engine/render/gl/FrameBuffer.h"
#include "engine/render/texture/Texture.h"

/// A texture whose contents change while it is shown: a camera draws into it, or a video writes its frames to it.
/// What a camera draws stays on the GPU and doesn't appear in Pixels().
class RenderTexture : public Texture
{
public:
    static void Describe(Fields<RenderTexture>& i_Fields);

    explicit RenderTexture(int i_Width = 256, int i_Height = 256);

    static RenderTexture* Create(int i_Width, int i_Height);

    void OnCreated() override;

    /// Makes it transparent, and gives back its GPU memory until it is next used.
    void Release();

    /// Directs drawing into the texture until EndDrawing. Needs GL.
    void BeginDrawing(int i_Samples);
    void EndDrawing();

private:
    int m_Width;
    int m_Height;
    FrameBuffer m_FrameBuffer;
};

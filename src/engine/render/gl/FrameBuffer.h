#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/texture/Bitmap.h"

/// A place to draw, with colour and depth, that is not the window.
class FrameBuffer
{
public:
    /// Directs drawing here, first making the buffers if the size or the samples for each pixel have changed.
    void Bind(const Vector2Int& i_Size, int i_Samples);

    /// Averages the samples, and makes the result the frame buffer that GL reads from.
    void Resolve();
    /// Blacks out the window, and puts the picture in it with its bottom left corner at the given place.
    void CopyToWindow(const Vector2Int& i_Corner);
    Bitmap ReadPixels();

    void Release();

private:
    void attach(GlObject& o_Storage, unsigned i_Attachment, unsigned i_Format, int i_Samples) const;

    GlObject m_Drawn{GlObject::eKind::Framebuffer};
    GlObject m_Color{GlObject::eKind::Renderbuffer};
    GlObject m_Depth{GlObject::eKind::Renderbuffer};
    GlObject m_Resolved{GlObject::eKind::Framebuffer};
    GlObject m_ResolvedColor{GlObject::eKind::Renderbuffer};
    Vector2Int m_Size{0};
    int m_Samples = 0;
};

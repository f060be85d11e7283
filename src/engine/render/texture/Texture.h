#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/texture/Bitmap.h"
#include "engine/scene/assets/Asset.h"

/// A picture to draw with. Its pixels live in main memory and reach the GPU when it is next drawn, so it needs no GL.
class Texture : public Asset
{
public:
    static Texture* Create(Bitmap i_Pixels);

    int Width() const { return m_Pixels.Width(); }
    int Height() const { return m_Pixels.Height(); }
    Vector2 Size() const { return Vector2(Width(), Height()); }

    const Bitmap& Pixels() const { return m_Pixels; }
    /// Replaces the picture, and its size with it.
    void SetPixels(Bitmap i_Pixels);
    /// Changes the part whose bottom left corner is given; only the changed rows are sent again.
    void Write(int i_X, int i_Y, const Bitmap& i_Pixels);

    /// Whether coordinates outside 0 to 1 tile the picture, or stop at its edge.
    bool IsRepeating() const { return m_IsRepeating; }
    void SetRepeating(bool i_IsRepeating) { m_IsRepeating = i_IsRepeating; }

    /// Makes this the GPU's current texture, first sending what has changed. Needs GL.
    void Bind();

protected:
    void ReleaseGpuCopy() { m_Gpu.Release(); }

private:
    void markRowsChanged(int i_Begin, int i_End);

    Bitmap m_Pixels;
    GlObject m_Gpu{GlObject::eKind::Texture};
    bool m_IsRepeating = false;
    int m_ChangedBegin = 0;
    int m_ChangedEnd = 0;
};

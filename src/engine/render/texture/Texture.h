#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/texture/Bitmap.h"
#include "engine/scene/assets/Asset.h"

/// A picture to draw with. Its pixels live in main memory and reach the GPU when it is next drawn, so it needs no GL.
/// Those of a file are decoded only when they are first needed.
class Texture : public Asset
{
public:
    static Texture* Create(Bitmap i_Pixels);
    /// A clear picture that is only written in parts, and keeps none of its pixels in main memory: what is written
    /// waits there only until the next Bind. Pixels() stays empty.
    static Texture* CreateUnkept(int i_Width, int i_Height);

    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    Vector2 Size() const { return Vector2(Width(), Height()); }

    const Bitmap& Pixels() const;
    /// Replaces the picture, and its size with it.
    void SetPixels(Bitmap i_Pixels);
    /// Replaces the picture with a PNG file of the given size, to be decoded when its pixels are first needed. If it
    /// turns out to be damaged, that logs one error and leaves the picture clear.
    void SetPixels(std::string i_Png, const Vector2Int& i_Size);
    /// Changes the part whose bottom left corner is given; only the changed rows are sent again. An unkept texture
    /// leaves out a part that doesn't lie wholly on it.
    void Write(int i_X, int i_Y, const Bitmap& i_Pixels);
    /// An unkept texture was sent to the GPU and that copy has gone with its GL context, along with what was written.
    bool IsLost() const;

    /// Whether coordinates outside 0 to 1 tile the picture, or stop at its edge.
    bool IsRepeating() const { return m_IsRepeating; }
    void SetRepeating(bool i_IsRepeating) { m_IsRepeating = i_IsRepeating; }

    /// Makes this the GPU's current texture, first sending what has changed. Needs GL.
    void Bind();

protected:
    void ReleaseGpuCopy() { m_Gpu.Release(); }

private:
    struct UnsentPart
    {
        Vector2Int Corner;
        Bitmap Pixels;
    };

    void markRowsChanged(int i_Begin, int i_End);
    /// Makes the bound copy of an unkept texture clear.
    void clearOnGpu();

    mutable Bitmap m_Pixels;
    mutable std::string m_Png; ///< Until it has been decoded into the pixels.
    Vector2Int m_Size{0};
    bool m_IsKept = true;
    bool m_WasSent = false;
    std::vector<UnsentPart> m_Unsent; ///< Of an unkept texture, in the order they were written.
    GlObject m_Gpu{GlObject::eKind::Texture};
    bool m_IsRepeating = false;
    int m_ChangedBegin = 0;
    int m_ChangedEnd = 0;
};

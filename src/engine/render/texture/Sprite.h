#pragma once

#include "engine/render/texture/Texture.h"

struct ImportSource;

/// A texture with what it takes to place it. Every PNG file loads as one; a `.png.meta` file beside it may hold
/// "Border" and "Repeat".
class Sprite : public Texture
{
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    static Sprite* Create(Bitmap i_Pixels, const Vector2& i_Pivot = Vector2(0.5f),
                          float i_PixelsPerUnit = DefaultPixelsPerUnit);

    static std::unique_ptr<Asset> Import(ImportSource& i_Source);

    /// The nine-slice margins in pixels: left, bottom, right, top.
    const Vector4& Border() const { return m_Border; }
    void SetBorder(const Vector4& i_Border) { m_Border = i_Border; }

    /// The point that sits on a sprite renderer's position, in fractions of the size.
    const Vector2& Pivot() const { return m_Pivot; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

private:
    Vector4 m_Border{0.0f};
    Vector2 m_Pivot{0.5f};
    float m_PixelsPerUnit = DefaultPixelsPerUnit;
};

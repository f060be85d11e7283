#pragma once

#include "engine/ui/Graphic.h"

class Texture;

/// Shows a texture as it is, in a draw call of its own: for videos, camera pictures and tiled patterns.
class RawImage : public Graphic
{
public:
    static void Describe(Fields<RawImage>& i_Fields);

    Handle<Texture> GetTexture() const { return m_Texture; }
    void SetTexture(Handle<Texture> i_Texture) { m_Texture = i_Texture; }

    /// The part of the texture that is shown, in fractions of it.
    const Rect& UVRect() const { return m_UVRect; }
    void SetUVRect(const Rect& i_Rect) { m_UVRect = i_Rect; }

    void Draw(const RectTransform& i_Rect, UiPainter& o_Painter) override;

private:
    Handle<Texture> m_Texture;
    Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
    bool m_PreserveAspect = false;
    float m_CornerRadius = 0.0f;
};

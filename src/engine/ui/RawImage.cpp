/*
 * Draws a texture straight from its own handle instead of the atlas, as a quad or, with a corner
 * radius, as a rounded polygon.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Texture.h"
#include "engine/ui/draw/Shapes.h"
#include "engine/ui/draw/UiPainter.h"

REGISTER_TYPE(RawImage);

void RawImage::Describe(Fields<RawImage>& i_Fields)
{
    i_Fields.Base<Graphic>()
        .Add("Texture", &RawImage::m_Texture)
        .Add("UVRect", &RawImage::m_UVRect)
        .Add("PreserveAspect", &RawImage::m_PreserveAspect)
        .Add("CornerRadius", &RawImage::m_CornerRadius);
}

void RawImage::Draw(const RectTransform& i_Rect, UiPainter& o_Painter)
{
    if (!m_Texture)
        return;
    // The aspect is that of the shown part: half the width of a 400 by 200 texture fits as a
    // square. A mirrored part has a negative size, hence the absolute value.
    const Rect area = m_PreserveAspect ? FitAspect(i_Rect.GetRect(), m_Texture->Size() * glm::abs(m_UVRect.Size()))
                                       : i_Rect.GetRect();
    const Brush brush{{m_Texture, m_UVRect}, GetColor(), Desaturation()};
    if (m_CornerRadius > 0.0f)
        o_Painter.Polygon(RoundedOutline(area, m_CornerRadius), area, brush);
    else
        o_Painter.Quad(area, brush);
}

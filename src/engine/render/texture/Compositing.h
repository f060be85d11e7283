/*
 * Blends two straight-alpha pixels, weighting each colour by what it covers and rounding to the
 * nearest byte.
 */
#pragma once

#include "engine/render/texture/Bitmap.h"

/// One pixel laid over another.
inline Pixel Over(const Pixel& i_Top, const Pixel& i_Bottom)
{
    const float top = i_Top.a / 255.0f;
    const float bottom = i_Bottom.a / 255.0f * (1.0f - top);
    // Two clear pixels would divide by zero below.
    if (top + bottom <= 0.0f)
        return i_Bottom;
    const Vector3 color = (Vector3(i_Top) * top + Vector3(i_Bottom) * bottom) / (top + bottom);
    return Pixel(Vector4(color, (top + bottom) * 255.0f) + 0.5f);
}

/*
 * Grows the picture's alpha into a wider shape of one colour, then lays the picture over it so
 * that only the rim shows.
 */
#include "engine/render/OutlineEffect.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Compositing.h"

namespace
{
// Limits the work: at 64, each covered pixel visits up to 131 by 131 others.
constexpr float WidestLine = 64.0f;

/// Raises the cover of the pixels within reach of one whose own cover is given.
void Spread(Bitmap& io_Line, const Vector2Int& i_From, float i_Cover, float i_Width)
{
    const int reach = static_cast<int>(std::ceil(i_Width)) + 1;
    const Vector2Int first = glm::max(i_From - reach, Vector2Int(0));
    const Vector2Int last = glm::min(i_From + reach, Vector2Int(io_Line.Width(), io_Line.Height()) - 1);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
        {
            // With width 4 and full cover, a pixel 4 away gets 1, one 4.5 away 0.5 and one 5 away
            // 0. The reach is one more than the width for that soft edge.
            const float cover = std::clamp(i_Width + i_Cover - Length(Vector2(Vector2Int(x, y) - i_From)), 0.0f, 1.0f);
            io_Line.At(x, y).a = std::max(io_Line.At(x, y).a, static_cast<uint8_t>(cover * 255.0f));
        }
}
}

REGISTER_TYPE(OutlineEffect);

void OutlineEffect::Describe(Fields<OutlineEffect>& i_Fields)
{
    i_Fields.Add("m_Width", &OutlineEffect::m_Width).Add("m_Color", &OutlineEffect::m_Color);
}

void OutlineEffect::Apply(Bitmap& io_Picture) const
{
    // The line has its own bitmap, so the silhouette being read doesn't grow as the line is
    // written.
    Bitmap line(io_Picture.Width(), io_Picture.Height(), Pixel(m_Color.Rgb() * 255.0f + 0.5f, 0));
    for (int y = 0; y < line.Height(); ++y)
        for (int x = 0; x < line.Width(); ++x)
            if (const float cover = io_Picture.At(x, y).a / 255.0f; cover > 0.0f)
                Spread(line, {x, y}, cover, std::clamp(m_Width, 0.0f, WidestLine));
    std::ranges::transform(io_Picture.Pixels(), line.Pixels(), io_Picture.Pixels().begin(), Over);
}

/*
 * Makes sprites from pixels in memory or from PNG files. Import reads only the size from the
 * file's header and hands the bytes on still packed, so damage among the pixels shows up later,
 * when the texture decodes them.
 */
#include "engine/render/texture/Sprite.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"

AT_PROGRAM_START(Resources::AddImporter(".png", Sprite::Import));

Sprite* Sprite::Create(Bitmap i_Pixels, const Vector2& i_Pivot, float i_PixelsPerUnit)
{
    Sprite* sprite = Resources::Create<Sprite>();
    sprite->SetPixels(std::move(i_Pixels));
    sprite->m_Pivot = i_Pivot;
    // Keeps zero and negative values out, so that dividing by it stays defined.
    sprite->m_PixelsPerUnit = std::max(i_PixelsPerUnit, Math::Epsilon);
    return sprite;
}

std::unique_ptr<Asset> Sprite::Import(ImportSource& i_Source)
{
    std::string problem;
    const std::optional<Vector2Int> size = Bitmap::Measure(i_Source.Bytes, &problem);
    if (!size)
        return i_Source.Fail(problem);
    auto sprite = std::make_unique<Sprite>();
    sprite->SetPixels(std::move(i_Source.Bytes), *size);
    sprite->SetRepeating(i_Source.Meta["Repeat"].Bool());

    if (const Json& border = i_Source.Meta["Border"]; !border.IsNull())
    {
        const auto isMargin = [](const Json& i_Side) { return i_Side.IsNumber() && i_Side.Number() >= 0.0; };
        // The count is checked first, because the loop below reads exactly four items. A null
        // Border leaves the margins at zero.
        if (border.Size() != 4 || !std::ranges::all_of(border.Items(), isMargin))
            return i_Source.Fail("has a Border that is not four margins");
        for (int side = 0; side < 4; ++side)
            sprite->m_Border[side] = static_cast<float>(border.Items()[side].Number());
    }
    return sprite;
}

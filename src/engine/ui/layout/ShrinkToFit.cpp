#include "engine/ui/layout/ShrinkToFit.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(ShrinkToFit);

void ShrinkToFit::Describe(Fields<ShrinkToFit>& i_Fields)
{
    i_Fields.Add("m_MostShare", &ShrinkToFit::m_MostShare);
}

void ShrinkToFit::Arrange(RectTransform& o_Rect)
{
    const RectTransform* parent = o_Rect.Parent() ? RectTransform::Of(*o_Rect.Parent()) : nullptr;
    const float height = o_Rect.Size().y;
    if (!parent || height <= 0.0f)
        return;
    // Its top edge, as the scale about the pivot moves it, stays under the share of the parent's height.
    const float pivot = o_Rect.AnchorMin().y * parent->Size().y + o_Rect.OffsetMin().y + o_Rect.Pivot().y * height;
    const float above = (1.0f - o_Rect.Pivot().y) * height;
    const float scale = above > 0.0f ? std::clamp((parent->Size().y * m_MostShare - pivot) / above, 0.0f, 1.0f) : 1.0f;
    if (o_Rect.LocalScale().y != scale)
        o_Rect.SetLocalScale({scale, scale, 1.0f});
}

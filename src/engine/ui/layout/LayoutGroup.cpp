/*
 * Runs the steps that the layouts share: it collects the children that take part, fits its own
 * length to them if asked, and has them placed inside the padding. Derived classes supply only the
 * axis, the measure and the placing.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(LayoutElement);

void LayoutGroup::Describe(Fields<LayoutGroup>& i_Fields)
{
    i_Fields.Add("Align", &LayoutGroup::m_Alignment)
        .Add("Spacing", &LayoutGroup::m_Spacing)
        .Add("Padding", &LayoutGroup::m_Padding)
        .Add("Fit", &LayoutGroup::m_Fit);
}

void LayoutGroup::Arrange(RectTransform& o_Rect)
{
    m_Children.clear();
    for (const SceneObject* object : GetSceneObject()->Children())
    {
        RectTransform* child = RectTransform::Of(*object);
        if (!child || !object->IsActiveSelf() || object->IsDoomed())
            continue;
        // An empty cell is set rather than nothing done, so that a cell from an earlier pass does
        // not linger.
        if (const auto* element = object->GetComponent<LayoutElement>(); element && element->IsIgnored)
            child->SetCell(std::nullopt);
        else
            m_Children.push_back(child);
    }

    if (m_Fit)
    {
        const float length = Measure(m_Children, Inset(o_Rect.GetRect(), m_Padding).Size());
        o_Rect.FitLength(Axis(), length + InsetSize(m_Padding)[Axis()]);
    }
    // The rectangle is read again, since fitting may just have changed it.
    Place(m_Children, Inset(o_Rect.GetRect(), m_Padding));
}

void LayoutElement::Describe(Fields<LayoutElement>& i_Fields)
{
    i_Fields.Add("Ignore", &LayoutElement::IsIgnored).Add("Weight", &LayoutElement::Weight);
}

/*
 * Keeps an element in its RectTransform's list from enabling until disabling or destruction. The
 * rect it joined is remembered, so leaving strikes it from that same list.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/Log.h"

UiElement::~UiElement()
{
    leave();
}

void UiElement::OnAttached()
{
    // A place in its rect's list for each element that the object carries.
    if (RectTransform* rect = GetRectTransform())
        rect->m_Elements.reserve(rect->m_Elements.capacity() + 1);
}

void UiElement::OnEnabled()
{
    // Leaving first keeps a repeated call from listing the element twice.
    leave();
    m_Joined = GetRectTransform();
    if (!m_Joined)
        return UiElement::OnValidate();
    std::vector<UiElement*>& elements = m_Joined->m_Elements;
    // Inserting before the first greater id keeps the list in id order, whatever the order of
    // enabling: 5 joins 3 and 9 as 3, 5, 9.
    elements.insert(std::ranges::upper_bound(elements, InstanceId(), {}, &UiElement::InstanceId), this);
}

void UiElement::OnDisabled()
{
    leave();
}

void UiElement::OnValidate()
{
    if (!GetRectTransform())
        Log::Error("{} needs a RectTransform", ToString());
}

void UiElement::leave()
{
    if (m_Joined)
        std::erase(m_Joined->m_Elements, this);
    m_Joined = nullptr;
}

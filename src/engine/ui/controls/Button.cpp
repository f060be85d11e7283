/*
 * Raises OnClick for a click while the button is interactable; otherwise it drops the click and
 * fully desaturates its object and all below.
 */
#include "engine/ui/controls/Button.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/UiState.h"

REGISTER_TYPE(Button);

void Button::Describe(Fields<Button>& i_Fields)
{
    i_Fields.Add("Interactable", &Button::m_IsInteractable);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (m_IsInteractable)
        OnClick.Raise();
}

void Button::Influence(const RectTransform&, UiState& o_State) const
{
    if (!m_IsInteractable)
        o_State.Desaturation = 1.0f;
}

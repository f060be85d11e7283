#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/events/PointerHandlers.h"

/// A plain button, greyed while it is not interactable. A PressedLook beside it shows the press.
class Button : public UiElement, public IPointerClickHandler
{
public:
    static void Describe(Fields<Button>& i_Fields);

    Event<> OnClick;

    bool IsInteractable() const override { return m_IsInteractable; }
    void SetInteractable(bool i_IsInteractable) { m_IsInteractable = i_IsInteractable; }

    void OnPointerClick(const PointerEvent& i_Event) override;
    void Influence(const RectTransform& i_Rect, UiState& o_State) const override;

private:
    bool m_IsInteractable = true;
};

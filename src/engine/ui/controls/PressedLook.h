#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/events/PointerHandlers.h"

/// Pushes a button of any class in while a finger holds it: its image "X.png" shows "XPressed.png" where there is one,
/// and its text and children sink.
class PressedLook : public UiElement, public IPointerDownHandler, public IPointerUpHandler
{
public:
    static void Describe(Fields<PressedLook>& i_Fields);

    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& i_Event) override;
    void OnPointerUp(const PointerEvent& i_Event) override;
    void Influence(const RectTransform& i_Rect, UiState& o_State) const override;

private:
    void setFingers(int i_Count);

    float m_Sink = 10.0f;
    int m_Fingers = 0;
};

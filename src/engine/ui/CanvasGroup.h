#pragma once

#include "engine/ui/UiElement.h"

/// Fades, greys or disarms its object and all below it. A faded group still takes touches.
class CanvasGroup : public UiElement
{
public:
    static void Describe(Fields<CanvasGroup>& i_Fields);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float i_Alpha) { m_Alpha = Math::Clamp01(i_Alpha); }

    float Desaturation() const { return m_Desaturation; }
    void SetDesaturation(float i_Amount) { m_Desaturation = i_Amount; }

    /// When off, touches pass through to what lies behind.
    bool BlocksTouches() const { return m_BlocksTouches; }
    void SetBlocksTouches(bool i_Blocks) { m_BlocksTouches = i_Blocks; }

    /// When off, new touches are still stopped, but no handler hears them.
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool i_IsInteractable) { m_IsInteractable = i_IsInteractable; }

    void Influence(const RectTransform& i_Rect, UiState& o_State) const override;

private:
    float m_Alpha = 1.0f;
    float m_Desaturation = 0.0f;
    bool m_BlocksTouches = true;
    bool m_IsInteractable = true;
};
